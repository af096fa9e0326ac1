#include "filter/job_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "filter/filter_test_util.h"

namespace {

TEST(JobInputTest, TheStartTellsAJobFromWhatIsNone) {
    using K = PdJobInputKind_e;
    struct Case {
        char const* name;
        std::string start;
        bool whole;
        K kind;
    } const kCases[] = {
        {"nothing", "", true, K::Empty},
        {"blanks and Ctrl-D are nothing", " \r\n\t\x04\n", true, K::Empty},
        {"a job", "%!PS-Adobe-3.0\n%%EndComments\nshowpage\n", true, K::PostScript},
        {"code without a header", "showpage\n", true, K::PostScript},
        {"comments only", "%!PS-Adobe-3.0\n%%Pages: 1\n%%Page: 1 1\r%%EOF\n\n", true,
         K::OnlyComments},
        {"comments only, the rest not read yet", "%!PS-Adobe-3.0\n%%Pages: 1\n", false,
         K::PostScript},
        {"code after a comment's line end", "%!PS\r  0 0 moveto", true, K::PostScript},
        {"PDF", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n", true, K::Pdf},
        {"PDF after line ends", "\r\n%PDF-1.4\n", false, K::Pdf},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), true, K::Binary},
        {"NUL bytes", std::string(16, '\0'), true, K::Binary},
        {"binary data in a PostScript job", std::string("%!PS\n%%BeginBinary: 2\n\0\x01", 24), true,
         K::PostScript},
        {"a UEL and PJL before the job", "\x1b%-12345X@PJL\n%!PS\nshowpage\n", true, K::PostScript},
    };
    for (auto const& c : kCases) EXPECT_EQ(PdClassifyJobStart(c.start, c.whole), c.kind) << c.name;
}

// A file is read again, a pipe's start comes from memory: both give every byte once.
TEST(JobInputTest, TheStreamGivesBackTheWholeInput) {
    std::string const job = "%!PS\n" + std::string(PdJobInput::kLookAhead, '%') + "\nshowpage\n";
    for (bool const pipe : {false, true}) {
        for (std::size_t const size : {std::size_t{5}, std::size_t{40000}, job.size()}) {
            std::string const bytes = job.substr(0, size) + "x";
            int ends[2] = {-1, -1};
            std::thread writer;
            std::FILE* file = nullptr;
            if (pipe) {
                ASSERT_EQ(::pipe(ends), 0);
                writer = std::thread([&] {
                    for (std::size_t at = 0; at < bytes.size();) {
                        ssize_t const written =
                            write(ends[1], bytes.data() + at, bytes.size() - at);
                        if (written <= 0) break;
                        at += static_cast<std::size_t>(written);
                    }
                    close(ends[1]);
                });
                file = fdopen(ends[0], "rb");
            } else {
                file = InputOf(bytes);
            }
            ASSERT_NE(file, nullptr);
            {
                PdJobInput input(file);
                std::FILE* stream = input.Stream();
                ASSERT_NE(stream, nullptr);
                std::string read(bytes.size() + 10, '\0');
                read.resize(std::fread(read.data(), 1, read.size(), stream));
                EXPECT_EQ(read, bytes) << (pipe ? "pipe " : "file ") << size;
                EXPECT_TRUE(std::feof(stream)) << (pipe ? "pipe " : "file ") << size;
            }
            if (writer.joinable()) writer.join();
            std::fclose(file);
        }
    }
}

}  // namespace
