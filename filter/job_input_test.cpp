/*
 * Checks how the first bytes of a job decide its kind, where the PostScript section of a DOS EPS
 * file lies, and that the stream hands on exactly the bytes it should. The classifier and the
 * header parser are called directly on tables of inputs, while ReadThrough runs a PdJobInput over
 * a file or a pipe and brings back the kind together with the bytes. DosEps assembles its input
 * field by field from LittleEndian, so a case can also carry a header that disagrees with the data
 * behind it.
 */
#include "filter/job_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "filter/filter_test_util.h"

namespace {

TEST(JobInputTest, TheStartTellsAJobFromWhatIsNone) {
    using K = PdJobInputKind_e;
    struct Case {
        char const* name;
        // A std::string rather than a literal, because some starts hold NUL bytes and need their
        // length given: the %%BeginBinary job is 5 + 17 + 2 = 24 bytes, and without the count it
        // would end before its binary data.
        std::string start;
        // Comments alone are judged by this flag: with the whole input at hand they are
        // OnlyComments, but while more may follow they stay PostScript, since code can still come
        // after them.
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
        {"PCL",
         "\x1b"
         "E\x1b&l26A\x1b&l0O text\x0c\x1b"
         "E",
         true, K::Pcl},
        {"PCL after line ends", "\r\n\x1b*r1A", false, K::Pcl},
        {"PCL that PJL announces",
         "\x1b%-12345X@PJL JOB\r\n@PJL ENTER LANGUAGE = PCL\r\n\x1b"
         "E\x1b&l1X",
         true, K::Pcl},
        {"PCL XL", "\x1b%-12345X@PJL ENTER LANGUAGE=PCLXL\n) HP-PCL XL;2;0\r\n", true, K::Pcl},
        {"PDF that PJL announces", "\x1b%-12345X@PJL ENTER LANGUAGE=PDF\n%PDF-1.7\n", true, K::Pdf},
        {"PostScript that PJL announces",
         "\x1b%-12345X@PJL ENTER LANGUAGE = POSTSCRIPT\n%!PS\nshowpage\n", true, K::PostScript},
        {"only a UEL and PJL", "\x1b%-12345X@PJL JOB\n@PJL EOJ\n\x1b%-12345X", true, K::Empty},
    };
    for (auto const& c : kCases) EXPECT_EQ(PdClassifyJobStart(c.start, c.whole), c.kind) << c.name;
}

// The bytes through PdJobInput from a file or a pipe, and the kind it found.
struct ReadBack {
    PdJobInputKind_e kind;
    std::string bytes;
    bool atEnd = false;
};
// `bytes` must outlive the call's writer thread, which reads it by reference; the join before the
// return sees to that. The kind and text set before the stream is read are placeholders that no
// expected content equals, so a stream that could not be made fails the comparison with a readable
// text.
ReadBack ReadThrough(std::string const& bytes, bool pipe) {
    int ends[2] = {-1, -1};
    std::thread writer;
    std::FILE* file = nullptr;
    if (pipe) {
        // A writer whose reader stopped at the section's end gets EPIPE, not the signal.
        std::signal(SIGPIPE, SIG_IGN);
        if (::pipe(ends) != 0) return {PdJobInputKind_e::Empty, "no pipe"};
        // The writing needs its own thread: a pipe holds a limited amount, so writing a long input
        // here before reading any of it would block for good.
        writer = std::thread([&] {
            // write may take only part of what it is given, so the loop goes on from `at` until
            // all is written or the reader has gone.
            for (std::size_t at = 0; at < bytes.size();) {
                ssize_t const written = write(ends[1], bytes.data() + at, bytes.size() - at);
                if (written <= 0) break;
                at += static_cast<std::size_t>(written);
            }
            // The reader sees the end of the input only once the writing end is closed.
            close(ends[1]);
        });
        file = fdopen(ends[0], "rb");
    } else {
        file = InputOf(bytes);
    }
    ReadBack result{PdJobInputKind_e::Empty, "no stream"};
    if (file != nullptr) {
        // The input lives in this inner block so that it is gone, with its stream, before the file
        // it reads from is closed below.
        PdJobInput input(file);
        result.kind = input.Kind();
        if (std::FILE* stream = input.Stream()) {
            // Ten bytes more than the input are asked for, so bytes served twice or past the end
            // would show up in the result instead of being cut off unseen.
            result.bytes.assign(bytes.size() + 10, '\0');
            result.bytes.resize(std::fread(result.bytes.data(), 1, result.bytes.size(), stream));
            result.atEnd = std::feof(stream) != 0;
        }
    }
    // A pipe's writer may wait for a reader that stopped early.
    if (file != nullptr) std::fclose(file);
    if (writer.joinable()) writer.join();
    return result;
}

// A file is read again, a pipe's start comes from memory: both give every byte once.
TEST(JobInputTest, TheStreamGivesBackTheWholeInput) {
    std::string const job = "%!PS\n" + std::string(PdJobInput::kLookAhead, '%') + "\nshowpage\n";
    for (bool const pipe : {false, true}) {
        // With the added "x" the inputs are 6, 40001 and 1048592 bytes long. The first two fit in
        // the look-ahead; the last goes 16 bytes past it, so a pipe must join the bytes from
        // memory to those still unread without a gap or a repeat.
        for (std::size_t const size : {std::size_t{5}, std::size_t{40000}, job.size()}) {
            std::string const bytes = job.substr(0, size) + "x";
            EXPECT_EQ(ReadThrough(bytes, pipe).bytes, bytes) << (pipe ? "pipe " : "file ") << size;
        }
    }
}

// Lowest byte first, whatever the byte order of the machine: 70030 is 0x1118E and gives 8E 11 01
// 00.
std::string LittleEndian(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

// A DOS EPS file: the 30-byte header, `before` (a preview first), the PostScript section and a
// TIFF preview after it.
std::string DosEps(std::string const& postScript, std::string const& before = {},
                   std::uint32_t length = 0) {
    // The 0xff filler follows the section directly, so a stream that ran past the section's end
    // would bring back bytes the cases do not expect.
    std::string const tiff = std::string("II*\0\x08\0\0\0", 8) + std::string(64, '\xff');
    auto const offset = static_cast<std::uint32_t>(30 + before.size());
    // A `length` other than 0 goes into the header only; the data and the preview's offset still
    // follow the real size of `postScript`.
    auto const psLength = length != 0 ? length : static_cast<std::uint32_t>(postScript.size());
    // The magic takes 4 bytes, the six offset and length fields 24 and the closing 0xff pair 2,
    // which makes the 30 that `offset` counts on.
    return "\xC5\xD0\xD3\xC6" + LittleEndian(offset) + LittleEndian(psLength) + LittleEndian(0) +
           LittleEndian(0) + LittleEndian(static_cast<std::uint32_t>(offset + postScript.size())) +
           LittleEndian(static_cast<std::uint32_t>(tiff.size())) + "\xff\xff" + before +
           postScript + tiff;
}

TEST(JobInputTest, TheDosEpsHeaderNamesItsPostScriptSection) {
    std::string const eps = DosEps("%!PS-Adobe-3.0 EPSF-3.0\n");
    struct Case {
        char const* name;
        std::string start;
        std::optional<PdDosEpsSection> section;
    } const kCases[] = {
        {"offset and length, little-endian", eps, PdDosEpsSection{30, 24}},
        {"a section after a preview", DosEps("%!PS\n", std::string(70000, 'w')),
         PdDosEpsSection{70030, 5}},
        {"a header cut short", eps.substr(0, 29), std::nullopt},
        {"no magic", "%!PS" + eps.substr(4), std::nullopt},
        {"a section in the header", eps.substr(0, 4) + LittleEndian(29) + eps.substr(8),
         std::nullopt},
        {"an empty section", eps.substr(0, 8) + LittleEndian(0) + eps.substr(12), std::nullopt},
    };
    // The ASSERT on has_value comes first because both sides are dereferenced after it; a case
    // that expects no section is done at that point.
    for (Case const& c : kCases) {
        std::optional<PdDosEpsSection> const found = PdFindDosEpsSection(c.start);
        ASSERT_EQ(found.has_value(), c.section.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->offset, c.section->offset) << c.name;
        EXPECT_EQ(found->length, c.section->length) << c.name;
    }
}

TEST(JobInputTest, ADosEpsFileIsItsPostScriptSection) {
    std::string const job = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\nshowpage\n";
    struct Case {
        char const* name;
        std::string input;
        PdJobInputKind_e kind;
        std::string stream;
    } const kCases[] = {
        {"the section between header and preview", DosEps(job), PdJobInputKind_e::PostScript, job},
        {"after a preview longer than the look-ahead",
         DosEps(job, std::string(PdJobInput::kLookAhead + 5000, '\x01')),
         PdJobInputKind_e::PostScript, job},
        {"a section of binary data", DosEps(std::string("\x01\x02\x03", 3)),
         PdJobInputKind_e::Binary, std::string("\x01\x02\x03", 3)},
        {"a section of comments only", DosEps("%!PS\n%%EOF\n"), PdJobInputKind_e::OnlyComments,
         "%!PS\n%%EOF\n"},
        {"a section longer than the file", DosEps(job, {}, 1000000).substr(0, 30 + job.size()),
         PdJobInputKind_e::PostScript, job},
    };
    for (Case const& c : kCases) {
        // A pipe cannot seek back or ahead, so each case must give the same kind and bytes both
        // ways.
        for (bool const pipe : {false, true}) {
            ReadBack const read = ReadThrough(c.input, pipe);
            EXPECT_EQ(read.kind, c.kind) << c.name << (pipe ? ", pipe" : ", file");
            EXPECT_EQ(read.bytes, c.stream) << c.name << (pipe ? ", pipe" : ", file");
        }
    }
}

}  // namespace
