#pragma once

#include <any>
#include <map>
#include <string>

#include "runtime/core/Component.h"
#include "runtime/core/UserData.h"

namespace keepsake {

/// Values that are shared by name, such as "play.needOffLine", and forgotten when the run ends.
class DataNodeComponent : public Component {
public:
    void SetData(const std::string& path, std::any value) { _values[path] = std::move(value); }

    template <class T>
    T GetData(const std::string& path, T fallback = {}) const {
        const auto found = _values.find(path);
        return found == _values.end() ? fallback : UserDataOr<T>(found->second, fallback);
    }

private:
    std::map<std::string, std::any> _values;
};

}  // namespace keepsake
