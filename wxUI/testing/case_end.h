#pragma once
// A GUI case ends at its first fatal failure. GoogleTest's ASSERT leaves only the function it is
// in, and a case that goes on runs into its next waits, each of which gives up only after its
// time-out. Here a fatal failure throws testing::AssertionException, which GoogleTest takes as the
// failure it already reported: the case ends at once, in a helper as in the test body. An
// exception must not cross the toolkit's C frames, so inside the toolkit's dispatch (a handler of
// an event, a modal dialog's own loop) the failure is held instead, and the case ends when control
// is back where a throw is safe: at its next wait, or as a modal dialog's script returns.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wxUI/testing/call_site.h"

namespace guitest {

// Makes every fatal failure of a running case end it as above; once, before the tests run.
void EndCasesAtFatalFailure();

// Reports a fatal failure at `where`, which ends the running case as above.
void FailFatally(const std::string& message, CallSite where);

// Whether an earlier fatal failure of the running case is held: then ends the case here when a
// throw is safe here, else says true, and the caller must not wait for anything.
[[nodiscard]] bool CaseEnded();

// Runs the step as a place where a fatal failure may end it: the step stops at its first one,
// which is held. False when a failure is held afterwards. For a step the toolkit calls (a handler
// of an event, a modal dialog's script) with no C frame between this call and its throws.
[[nodiscard]] bool RunUntilFatalFailure(const std::function<void()>& step);

// While one lives, a fatal failure is held, not thrown: around calls into the toolkit's own event
// processing that start from a C++ frame (pending events, idle work).
class HoldFatalFailures {
public:
    HoldFatalFailures();
    ~HoldFatalFailures();
    HoldFatalFailures(const HoldFatalFailures&) = delete;
    HoldFatalFailures& operator=(const HoldFatalFailures&) = delete;
};

// For the application object: wx caught the exception of a fatal failure (thrown in a handler it
// called), which is held.
void HoldCaughtFatalFailure();

}  // namespace guitest
