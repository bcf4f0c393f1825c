#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"

/// Makes a behaviour known to layout files under its class name. Write it once, in the class's source file.
#define KEEPSAKE_SCRIPT(Class) \
    [[maybe_unused]] static const bool Class##IsRegistered = ::keepsake::Scripts::Register<Class>(#Class)

namespace keepsake {

/// The behaviours that can be made by name.
class Scripts {
public:
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, []() -> std::unique_ptr<Behaviour> { return Behaviour::Make<T>(); });
    }

    static bool Has(std::string_view name);
    /// Null for an unknown name.
    static std::unique_ptr<Behaviour> Make(std::string_view name);

private:
    using Factory = std::unique_ptr<Behaviour> (*)();

    static bool Register(std::string_view name, Factory factory);
};

}  // namespace keepsake
