#include "engine/scene/Scripts.h"

#include <map>
#include <stdexcept>
#include <string>

namespace keepsake {
namespace {

auto& Factories() {
    static std::map<std::string_view, std::unique_ptr<Behaviour> (*)()> factories;
    return factories;
}

}  // namespace

bool Scripts::Register(std::string_view name, Factory factory) {
    if (!Factories().emplace(name, factory).second)
        throw std::logic_error("Two scripts are named " + std::string(name));
    return true;
}

bool Scripts::Has(std::string_view name) {
    return Factories().contains(name);
}

std::unique_ptr<Behaviour> Scripts::Make(std::string_view name) {
    const auto factory = Factories().find(name);
    return factory == Factories().end() ? nullptr : factory->second();
}

}  // namespace keepsake
