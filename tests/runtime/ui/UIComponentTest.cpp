/*
 * Drives UI forms through opening, covering, pausing, reuse and closing, and compares the exact
 * order of their hooks. A traced form script adds its hooks to a list kept per run; taking the
 * list empties it, so an expectation sees only what happened since the last one. Opening waits for
 * the next frame, which the fixture steps, while closing calls its hooks at once.
 */
#include <gtest/gtest.h>

#include "engine/core/PerRun.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Scripts.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

PerRun<std::vector<std::string>> trace;

/// Notes its hooks, and closes itself in the one that its user data names.
struct TracedForm : UIForm {
    void OnInit(const std::any&) override { Note("init"); }
    void OnOpen(const std::any& userData) override {
        // Set anew at each opening, since an instance is used again, and before the note, so that
        // "open" can itself be the closing hook.
        closeIn = UserDataOr<std::string>(userData);
        Note("open");
    }
    void OnClose(bool isShutdown, const std::any&) override { Note(isShutdown ? "shutdown" : "close"); }
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    // The third form in a group at depth 1 gets 13.
    void OnDepthChanged(int groupDepth, int depthInGroup) override { order = groupDepth * 10 + depthInGroup; }
    void OnUpdate(float, float) override { ++updates; }

    void Note(const std::string& hook) {
        // The node made from layout A is named "A(Clone)", so its first letter tells the forms
        // apart.
        trace->push_back(Name().substr(0, 1) + "." + hook);
        if (hook == closeIn) Components::Get<UIComponent>().CloseUIForm(*this);
    }

    std::string closeIn;
    int order = 0;
    int updates = 0;
};
KEEPSAKE_SCRIPT(TracedForm);

struct Forms : testing::Test, TestRuntime {
    Forms() {
        for (const char* name : {"A", "B", "C"}) Layouts::Define(name, "<TracedForm/>");
    }

    // Null when the form failed to open or closed itself within the frame.
    TracedForm* Open(const std::string& name, const std::string& group, bool pauses = false, std::string closeIn = {}) {
        const int serialId = ui.OpenUIForm("Assets/UI/" + name + ".xml", group, pauses, closeIn);
        Step();
        return static_cast<TracedForm*>(ui.GetUIForm(serialId));
    }
    static std::string TakeTrace() { return Join(std::exchange(*trace, {}), " "); }
};

TEST_F(Forms, OpenInTheNextFrameAndCanBeCancelledUntilThen) {
    EventRecorder<OpenUIFormSuccessEventArgs> opened;
    const int kept = ui.OpenUIForm("UI/A.xml", "Default");
    const int cancelled = ui.OpenUIForm("UI/B.xml", "Default");
    ui.CloseUIForm(cancelled);
    EXPECT_TRUE(ui.IsLoadingUIForm(kept) && ui.IsLoadingUIForm("UI/A.xml") && !ui.HasUIForm(kept));
    EXPECT_FALSE(ui.IsLoadingUIForm("UI/B.xml"));

    Step();
    EXPECT_EQ(TakeTrace(), "A.init A.open");
    EXPECT_FALSE(ui.IsLoadingUIForm(kept));
    EXPECT_EQ(ui.GetUIForm("UI/A.xml")->Name(), "A(Clone)");
    ASSERT_EQ(opened.heard.size(), 1u);
    EXPECT_EQ(opened.heard[0].serialId, kept);
}

TEST_F(Forms, AClosedInstanceIsUsedAgainButAnOpenOneIsNot) {
    TracedForm* first = Open("A", "Default");
    const int firstSerialId = first->SerialId();
    ui.CloseUIForm(*first);
    // The second call does nothing: the trace below holds a single A.close.
    ui.CloseUIForm(*first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    EXPECT_EQ(Open("A", "Toast"), first);
    EXPECT_EQ(TakeTrace(), "A.init A.open A.close A.open");
    EXPECT_TRUE(first->GetNode().ActiveInHierarchy());
    EXPECT_EQ(first->GetNode().Parent()->Name(), "Toast");
    // Reopening gave the instance a new serial id, so the old one no longer reaches it.
    ui.CloseUIForm(firstSerialId);
    EXPECT_TRUE(first->IsOpen());

    TracedForm* second = Open("A", "Default");
    EXPECT_EQ(ui.GetAllUIForms(), (std::vector<Ref<UIForm>>{second, first}));
}

TEST_F(Forms, CoverPauseAndDepthFollowTheStack) {
    TracedForm* a = Open("A", "TabBar");
    TracedForm* b = Open("B", "TabBar", true);
    TracedForm* c = Open("C", "TabBar");
    EXPECT_EQ(TakeTrace(), "A.init A.open B.init B.open A.cover A.pause C.init C.open B.cover");
    EXPECT_FALSE(a->GetNode().ActiveSelf());
    // A was updated only in its opening frame, as B then paused it; B was updated in its own frame
    // and in C's.
    EXPECT_EQ(std::tuple(a->updates, b->updates, c->order), std::tuple(1, 2, 13));

    ui.CloseUIForm(*b);
    // C still covers A, so A resumes without a reveal.
    EXPECT_EQ(TakeTrace(), "B.close A.resume");
    EXPECT_TRUE(a->GetNode().ActiveSelf());

    ui.RefocusUIForm(*a);
    EXPECT_EQ(TakeTrace(), "A.reveal C.cover");
    EXPECT_EQ(std::pair(c->order, a->order), std::pair(11, 12));

    Components::Shutdown();
    EXPECT_EQ(TakeTrace(), "A.shutdown C.shutdown");
}

TEST_F(Forms, OnlyAModalGroupCoversTheGroupsBehindIt) {
    Open("A", "Default");
    Open("B", "Toast", true);
    // The Dialog form covers A but leaves B in Toast alone, and its pausing flag does not reach A
    // in another group.
    ui.CloseUIForm(*Open("C", "Dialog", true));
    EXPECT_EQ(TakeTrace(), "A.init A.open B.init B.open C.init C.open A.cover C.close A.reveal");
}

TEST_F(Forms, MayCloseFromInsideTheirOwnHooks) {
    TracedForm* a = Open("A", "Default");
    // B is gone before A would be covered or paused, so A hears nothing.
    EXPECT_EQ(Open("B", "Default", true, "open"), nullptr);
    EXPECT_EQ(TakeTrace(), "A.init A.open B.init B.open B.close");

    Open("B", "Default", true, "reveal");
    TracedForm* c = Open("C", "Default");
    TakeTrace();
    ui.CloseUIForm(*c);
    // B closes itself while C's closing is still being worked through, so A ends up on top and is
    // both resumed and revealed.
    EXPECT_EQ(TakeTrace(), "C.close B.reveal B.close A.resume A.reveal");
    EXPECT_EQ(ui.GetAllUIForms(), std::vector<Ref<UIForm>>{a});
}

TEST_F(Forms, WhatCannotBeOpenedEndsInTheFailureEvent) {
    EventRecorder<OpenUIFormFailureEventArgs> failed;
    Layouts::Define("Bare", "<Node/>");
    // In turn: no such layout, a layout without a form script, and an unknown group.
    for (const auto& [name, group] : {std::pair("Missing", "Default"), {"Bare", "Default"}, {"A", "Nowhere"}})
        EXPECT_EQ(Open(name, group), nullptr) << name;
    EXPECT_EQ(failed.heard.size(), 3u);
    EXPECT_EQ(log.TakeProblems().size(), 3u);
    // The bare node must not stay behind in the group.
    EXPECT_EQ(ui.GetUIGroup("Default")->GetNode().ChildCount(), 0);
}

}  // namespace
}  // namespace keepsake
