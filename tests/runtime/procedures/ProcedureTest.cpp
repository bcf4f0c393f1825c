/*
 * Follows a procedure machine through a string in which each procedure notes its own coming and
 * going. '+' stands for entering, '-' for leaving and '!' for leaving at shutdown, each followed
 * by the procedure's mark. First moves on in its update and PassedThrough already while it is
 * being entered.
 */
#include <gtest/gtest.h>

#include "runtime/procedures/Procedure.h"
#include "tests/runtime/TestRuntime.h"

namespace keepsake {
namespace {

struct Traced : Procedure {
    Traced(std::string& trace, char mark) : trace(trace), mark(mark) {}
    void OnEnter() override { trace += {'+', mark}; }
    void OnLeave(bool isShutdown) override { trace += {isShutdown ? '!' : '-', mark}; }
    using Procedure::ChangeState;

    std::string& trace;
    char mark;
};

struct Last : Traced {
    using Traced::Traced;
};
struct PassedThrough : Traced {
    using Traced::Traced;
    void OnEnter() override {
        Traced::OnEnter();
        // Comes after the base call, so that "+b" is in the trace before "-b+c".
        ChangeState<Last>();
    }
};
struct First : Traced {
    using Traced::Traced;
    void OnUpdate() override { ChangeState<PassedThrough>(); }
};

TEST(Procedures, ChangeAtOnceAndOnlyFromTheCurrentOne) {
    std::string trace;
    TestRuntime run;
    ProcedureComponent& machine = run.Add<ProcedureComponent>();
    First& first = machine.GetNode().AddChild().Add<First>(trace, 'a');
    Last& last = machine.GetNode().AddChild().Add<Last>(trace, 'c');
    machine.GetNode().AddChild().Add<PassedThrough>(trace, 'b');

    run.Step();
    EXPECT_EQ(trace, "+a");
    // One frame makes both changes: the update of First enters PassedThrough, which hands over to
    // Last at once.
    run.Step();
    EXPECT_EQ(trace, "+a-a+b-b+c");

    // First is no longer current, so its request changes nothing. Last is current, but no plain
    // Traced was added, which is an error.
    first.ChangeState<PassedThrough>();
    EXPECT_THROW(last.ChangeState<Traced>(), std::logic_error);
    EXPECT_EQ(machine.CurrentProcedure(), &last);
    Components::Shutdown();
    run.Step();
    EXPECT_EQ(trace, "+a-a+b-b+c!c");
}

}  // namespace
}  // namespace keepsake
