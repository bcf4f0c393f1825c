#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/CorvaneInstance.h"
#include "runtime/settings/Preferences.h"

namespace keepsake {

class IData {
public:
    virtual ~IData() = default;
    virtual void Save() = 0;
};

/// The records that are loaded, in the order they were first used.
class DataManager : public CorvaneSingleton<DataManager> {
public:
    std::vector<std::shared_ptr<IData>> datas;
};

/// A record that loads itself from the preferences on first use. `T` derives from this and lists its JSON `Fields`.
template <class T>
class Data : public IData {
public:
    /// Throws `JsonError` when what is stored is not a `T`.
    static std::shared_ptr<T> Instance() {
        if (!*_instance) {
            *_instance = std::make_shared<T>(Preferences::Current().GetObject<T>(T().Name()).value_or(T()));
            DataManager::Instance().datas.push_back(*_instance);
        }
        return *_instance;
    }

    /// The preferences' key.
    virtual std::string Name() const = 0;

    /// Does nothing after `Reset`, until the record is loaded again.
    void Save() override {
        if (*_instance) Preferences::Current().SetObject(Name(), **_instance);
    }
    /// Forgets the loaded record. What is stored stays.
    static void Reset() { std::erase(DataManager::Instance().datas, std::exchange(*_instance, nullptr)); }

private:
    static inline PerRun<std::shared_ptr<T>> _instance;
};

}  // namespace keepsake
