#include "framework/foundation/CorvaneMethodRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/PerRun.h"

namespace keepsake {

namespace {

using MethodInfo = CorvaneMethodRegistry::MethodInfo;

PerRun<std::vector<MethodInfo>> methods;
PerRun<std::map<std::pair<std::type_index, std::string>, std::function<std::any()>>> statics;

std::optional<MethodInfo> FindOnly(const Object& object, std::string_view name, auto fits) {
    std::optional<MethodInfo> found;
    for (const MethodInfo& method : *methods) {
        if (method.owner != typeid(object) || method.name != name || !fits(method)) continue;
        if (found) throw std::invalid_argument(Format("More than one method is named '{0}'.", name));
        found = method;
    }
    return found;
}

}  // namespace

void CorvaneMethodRegistry::RegisterStatic(std::type_index owner, std::string name,
                                           std::function<std::any()> function) {
    (*statics)[{owner, std::move(name)}] = std::move(function);
}

std::optional<MethodInfo> CorvaneMethodRegistry::getMethodInfo(const Object& object, std::string_view name) {
    return FindOnly(object, name, [](const MethodInfo&) { return true; });
}

std::optional<MethodInfo> CorvaneMethodRegistry::getMethodInfo(const Object& object, std::string_view name,
                                                               const Types& parameters) {
    return FindOnly(object, name, [&](const MethodInfo& method) { return method.parameters == parameters; });
}

void CorvaneMethodRegistry::invokeMethod(Object& object, std::string_view name, const Arguments& arguments) {
    Types types;
    for (const std::any& argument : arguments) {
        if (!argument.has_value()) throw std::invalid_argument(Format("An argument of '{0}' is null.", name));
        types.emplace_back(argument.type());
    }
    if (const auto method = getMethodInfo(object, name, types)) method->invoke(object, arguments);
}

Callback<> CorvaneMethodRegistry::getDelegate(Object& object, std::string_view name) {
    const auto method = getMethodInfo(object, name, Types());
    if (!method) return nullptr;
    return {&object, [&object, invoke = method->invoke] { invoke(object, {}); }};
}

void CorvaneMethodRegistry::Add(MethodInfo method) {
    methods->push_back(std::move(method));
}

std::any CorvaneMethodRegistry::InvokeStatic(std::type_index owner, const std::string& name) {
    const auto found = statics->find({owner, name});
    return found == statics->end() ? std::any() : found->second();
}

}  // namespace keepsake
