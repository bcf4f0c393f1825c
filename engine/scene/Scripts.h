#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Behaviour.h"

/// Makes a behaviour known to layout files under its class name. Write it once, in the class's source file.
#define KEEPSAKE_SCRIPT(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::keepsake::Scripts::Register<Class>(#Class)

/// Adds the script to every element that has one of these attributes and no such script yet.
#define KEEPSAKE_IMPLIED_BY(Class, ...) \
    [[maybe_unused]] static const bool Class##IsImplied = ::keepsake::Scripts::Imply<Class>(#Class, {__VA_ARGS__})

namespace keepsake {

/// The behaviours that can be made by name.
class Scripts {
public:
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, typeid(T), []() -> std::unique_ptr<Behaviour> { return Behaviour::Make<T>(); });
    }

    struct Implied {
        std::string_view script;
        bool (*matches)(const Behaviour&);
    };
    template <class T>
    static bool Imply(std::string_view name, std::initializer_list<std::string_view> attributes) {
        return Imply(attributes, {name, [](const Behaviour& one) { return dynamic_cast<const T*>(&one) != nullptr; }});
    }
    /// The scripts that the attribute brings with it.
    static std::vector<Implied> ImpliedBy(std::string_view attribute);

    static bool Has(std::string_view name);
    /// Null for an unknown name.
    static std::unique_ptr<Behaviour> Make(std::string_view name);
    /// Empty when its class is not registered.
    static std::string_view NameOf(const Behaviour& behaviour);

private:
    using Factory = std::unique_ptr<Behaviour> (*)();

    static bool Register(std::string_view name, const std::type_info& type, Factory factory);
    static bool Imply(std::initializer_list<std::string_view> attributes, Implied implied);
};

}  // namespace keepsake
