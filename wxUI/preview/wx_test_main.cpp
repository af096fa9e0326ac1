// The main of the preview's plain tests: the toolkit is started without a display (images need
// no window), and every wx assert fails the running test.

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

void FailOnAssert(const wxString& file, int line, const wxString& function, const wxString& cond,
                  const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << function.utf8_str() << ": "
                                          << cond.utf8_str() << " " << message.utf8_str();
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit;
    if (!toolkit.IsOk()) {
        std::fputs("the toolkit did not start\n", stderr);
        return 1;
    }
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
