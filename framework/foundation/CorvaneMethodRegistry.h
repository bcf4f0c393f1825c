#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace keepsake {

/// Calls by name. Only what has been registered in this run is found, and only under the exact class it was registered
/// for. Arguments are matched by their exact types.
///
///     CorvaneMethodRegistry::Register("Open", &Door::Open);
///     CorvaneMethodRegistry::invokeMethod(door, "Open", {2.5f});
class CorvaneMethodRegistry {
public:
    using Arguments = std::vector<std::any>;
    using Types = std::vector<std::type_index>;

    struct MethodInfo {
        std::type_index owner;
        std::string name;
        Types parameters;
        std::function<void(Object&, const Arguments&)> invoke;
    };

    template <class Class, class Result, class... Params>
    static void Register(std::string name, Result (Class::*method)(Params...)) {
        const auto invoke = [method](Object& object, const Arguments& arguments) {
            [&]<size_t... Index>(std::index_sequence<Index...>) {
                (dynamic_cast<Class&>(object).*method)(std::any_cast<Params>(arguments.at(Index))...);
            }
            (std::index_sequence_for<Params...>());
        };
        Add({typeid(Class), std::move(name), {typeid(Params)...}, invoke});
    }
    /// A static method without parameters, or the getter of a static property.
    static void RegisterStatic(std::type_index owner, std::string name, std::function<std::any()> function);

    /// By name alone, which throws when it is overloaded. These give none when there is no such method.
    static std::optional<MethodInfo> getMethodInfo(const Object& object, std::string_view name);
    static std::optional<MethodInfo> getMethodInfo(const Object& object, std::string_view name,
                                                   const Types& parameters);
    /// Does nothing when no method takes these arguments. Throws for a null one, which has no type.
    static void invokeMethod(Object& object, std::string_view name, const Arguments& arguments = {});
    /// The method without parameters, bound to the object; empty when there is none.
    static Callback<> getDelegate(Object& object, std::string_view name);

    /// None when there is no such member, or it gives something else than a `T`.
    template <class T>
    static std::optional<T> invokeStaticMethod(std::type_index owner, const std::string& name) {
        const std::any result = InvokeStatic(owner, name);
        const T* held = std::any_cast<T>(&result);
        return held ? std::optional(*held) : std::nullopt;
    }
    template <class T>
    static std::optional<T> getStaticProperty(std::type_index owner, const std::string& name) {
        return invokeStaticMethod<T>(owner, name);
    }

private:
    static void Add(MethodInfo method);
    static std::any InvokeStatic(std::type_index owner, const std::string& name);
};

}  // namespace keepsake
