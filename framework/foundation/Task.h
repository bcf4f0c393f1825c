#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/Routine.h"

namespace keepsake {

class TaskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A result that is yet to come, for a routine to wait for. Copies share it, and only the first outcome counts.
///
///     const Task<TexturePtr> picture = CorvaneAwaitableExtension::AwaitLoadAsset<Texture>(resources, path);
///     co_await picture.Done();
///     _image->SetTexture(picture.Result());
template <class T>
class Task {
public:
    bool IsCompleted() const { return _state->result || _state->error; }
    /// Throws `TaskError` when the task has failed, or is not completed.
    const T& Result() const {
        if (!_state->result) throw TaskError(_state->error.value_or("The task is not completed."));
        return *_state->result;
    }
    /// Ends with the task, and throws if that failed.
    Routine Done() const { return WaitFor(*this); }

    void SetResult(T result) const {
        if (!IsCompleted()) _state->result = std::move(result);
    }
    void SetError(std::string message) const {
        if (!IsCompleted()) _state->error = std::move(message);
    }

private:
    struct State {
        std::optional<T> result;
        std::optional<std::string> error;
    };

    static Routine WaitFor(Task task) {
        while (!task.IsCompleted()) co_await NextFrame();
        task.Result();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace keepsake
