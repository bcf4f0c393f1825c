#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/device/JavaBridge.h"

namespace keepsake {

class OrderLedger;
class SdkPanel;
class TestStore;
struct AdParam;

/// Who decides how a purchase or a video ends: the player, on a sheet or panel; the stand-in, which pays and finishes
/// after half a second; or nobody, so that a test can send the answer it wants.
enum class SdkMode { AskPlayer, Auto, Manual };

/// One static call on the SDK.
struct JavaCall {
    std::string className, method;
    JavaArguments args;
};

/// What stands behind the Java bridge on a desktop, in place of the phone's SDK: a test store where no money moves,
/// pretend videos, the clipboard and links. It accepts attribution events, and drops all other analytics. Its answers
/// come between frames and on real time. docs/phone.md tells the whole story.
class StandInSdk final : public JavaBridge {
public:
    StandInSdk();
    ~StandInSdk() override;

    SdkMode Mode() const { return _mode; }
    void SetMode(SdkMode mode) { _mode = mode; }
    const OrderLedger& Ledger() const;
    Signal<const JavaCall&> Called;

    /// A message for the game.
    void Send(std::string entry, std::string text) { Post(std::move(entry), std::move(text)); }
    /// Has the request decided as the mode says. `showPanel` runs only when the player is to be asked.
    void Decide(const std::function<SdkPanel&()>& showPanel, Callback<bool> onDecided);

    /// The objects made here are only their descriptions, such as "java.lang.Exception(text)".
    static std::string Describe(const JavaValue& value);
    JavaObject New(std::string_view className, const JavaArguments& arguments) override;
    JavaObject NewArray(std::string_view elementClass, const std::vector<JavaObject>& elements) override;
    JavaValue Call(const JavaObject& object, std::string_view method, const JavaArguments& arguments,
                   JavaResult result) override;
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArguments& arguments,
                         JavaResult result) override;

private:
    /// None for a method with nothing particular to say.
    std::optional<JavaValue> Answer(std::string_view method, const JavaArguments& arguments) const;
    void Perform(std::string_view method, const JavaArguments& arguments);
    void ShowAd(const AdParam& ad);
    void TakeBackKey();

    SdkMode _mode = SdkMode::AskPlayer;
    std::unique_ptr<TestStore> _store;
    /// Bottom to top.
    std::vector<Ref<SdkPanel>> _panels;
};

}  // namespace keepsake
