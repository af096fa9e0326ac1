#include "wxUI/testing/case_end.h"

#include <glib.h>

#include <exception>
#include <vector>

namespace guitest {
namespace {

// The toolkit's dispatch depths (g_main_depth) at the places that catch a thrown fatal failure
// with no C frame in between, innermost last: the case itself, then each handler or modal
// script running in it. A hold pushes kHold, which no depth matches.
constexpr int kHold = -1;
std::vector<int> g_catchers;
// A fatal failure that could not throw where it happened.
bool g_held = false;
// Between the start and the end of a case; GoogleTest's own answer takes the lock it holds while
// it reports a failure.
bool g_inCase = false;

int Depth() { return static_cast<int>(g_main_depth()); }

bool CanThrowHere() {
    return g_inCase && std::uncaught_exceptions() == 0 && !g_catchers.empty() &&
           g_catchers.back() == Depth();
}

[[noreturn]] void End(const ::testing::TestPartResult& result) {
    g_held = false;
    throw ::testing::AssertionException(result);
}

class EndCaseOnFatalFailure : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        g_catchers.assign(1, Depth());
        g_held = false;
        g_inCase = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        g_catchers.clear();
        g_held = false;
        g_inCase = false;
    }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.fatally_failed() || !g_inCase) return;
        if (CanThrowHere()) End(result);
        g_held = true;
    }
};

// Pops its catcher however the step ends.
class Catcher {
public:
    explicit Catcher(int depth) { g_catchers.push_back(depth); }
    ~Catcher() { g_catchers.pop_back(); }
    Catcher(const Catcher&) = delete;
    Catcher& operator=(const Catcher&) = delete;
};

}  // namespace

void EndCasesAtFatalFailure() {
    // Last, so that the other listeners see the failure before it ends the case.
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndCaseOnFatalFailure);
}

void FailFatally(const std::string& message, CallSite where) {
    GTEST_MESSAGE_AT_(where.File(), where.Line(), message.c_str(),
                      ::testing::TestPartResult::kFatalFailure);
}

bool CaseEnded() {
    if (!g_held) return false;
    if (CanThrowHere())
        End(::testing::TestPartResult(::testing::TestPartResult::kFatalFailure, nullptr, -1,
                                      "the case ends at its fatal failure above"));
    return true;
}

bool RunUntilFatalFailure(const std::function<void()>& step) {
    {
        const Catcher catcher(Depth());
        try {
            step();
        } catch (const ::testing::AssertionException&) {
            g_held = true;
        }
    }
    return !g_held;
}

HoldFatalFailures::HoldFatalFailures() { g_catchers.push_back(kHold); }

HoldFatalFailures::~HoldFatalFailures() { g_catchers.pop_back(); }

void HoldCaughtFatalFailure() { g_held = true; }

}  // namespace guitest
