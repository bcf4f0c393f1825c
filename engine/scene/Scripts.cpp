/*
 * Keeps the tables that turn a script's name into a new behaviour, a behaviour's type into its
 * name, and an attribute into the scripts it implies. The tables live in a function's static, so
 * they exist as soon as the first registration needs them.
 */
#include "engine/scene/Scripts.h"

#include <map>
#include <typeindex>

namespace keepsake {

namespace {

struct Registry {
    // The keys are views, so the names must outlive the registry; the macros pass string literals,
    // which do.
    std::map<std::string_view, std::unique_ptr<Behaviour> (*)()> factories;
    std::map<std::type_index, std::string_view> names;
    std::map<std::string, std::vector<Scripts::Implied>, std::less<>> implied;
};

// Filled while the program starts, in no known order, and constant from then on.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool Scripts::Register(std::string_view name, const std::type_info& type, Factory factory) {
    TheRegistry().names.emplace(type, name);
    // A name already taken keeps its first factory, and the result is false.
    return TheRegistry().factories.emplace(name, factory).second;
}

bool Scripts::Imply(std::initializer_list<std::string_view> attributes, Implied implied) {
    for (const std::string_view attribute : attributes)
        TheRegistry().implied[std::string(attribute)].push_back(implied);
    return true;
}

std::vector<Scripts::Implied> Scripts::ImpliedBy(std::string_view attribute) {
    const auto found = TheRegistry().implied.find(attribute);
    return found == TheRegistry().implied.end() ? std::vector<Implied>() : found->second;
}

bool Scripts::Has(std::string_view name) {
    return TheRegistry().factories.contains(name);
}

std::unique_ptr<Behaviour> Scripts::Make(std::string_view name) {
    const auto found = TheRegistry().factories.find(name);
    return found == TheRegistry().factories.end() ? nullptr : found->second();
}

std::string_view Scripts::NameOf(const Behaviour& behaviour) {
    // Looks up the exact dynamic type: an unregistered subclass gets an empty name even if its
    // base is registered.
    const auto found = TheRegistry().names.find(typeid(behaviour));
    return found == TheRegistry().names.end() ? std::string_view() : found->second;
}

}  // namespace keepsake
