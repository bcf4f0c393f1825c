#pragma once

#include <string>

#include "runtime/core/Component.h"

namespace keepsake {

/// Starts a mail to support, with what they need to know about the player and the device.
///
/// In a layout: `mailTo`, and the application's `package`.
class FeedbackManager final : public Component {
public:
    /// The source of the settings and of the lock screen.
    static constexpr int GeneralFeedback = 1;

    static FeedbackManager& GetInstance();

    void Bind(Binder& layout) override;
    /// `source` chooses the subject.
    void SendMail(int source) const;

private:
    std::string Body() const;

    std::string _mailTo, _package;
};

}  // namespace keepsake
