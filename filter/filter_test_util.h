#pragma once
// Runs the job stream code on bytes in memory and hands back what it wrote.

#include <cups/ppd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "filter/write_out.h"
#include "util/testing/temp_dir.h"

// Output captured in memory for the lifetime of the object.
class CapturedOutput {
public:
    CapturedOutput() { m_out.stream = open_memstream(&m_buffer, &m_size); }
    ~CapturedOutput() {
        if (m_out.stream != nullptr) std::fclose(m_out.stream);
        std::free(m_buffer);
    }
    PdJobOutput& Out() { return m_out; }
    std::string Text() {
        std::fflush(m_out.stream);
        return std::string(m_buffer, m_size);
    }

private:
    char* m_buffer = nullptr;
    std::size_t m_size = 0;
    PdJobOutput m_out;
};

// A readable stream over a copy of `bytes`; closed by the caller.
inline std::FILE* InputOf(std::string const& bytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

// A file written for one test and removed afterwards.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string const& text) : m_path(m_folder.Write("file", text)) {}
    std::string const& Path() const { return m_path; }

private:
    TvTestTempDir const m_folder{"filter-test"};
    std::string const m_path;
};

// The printer's PPD of the source tree.
inline std::string ShippedPpdPath() {
    char const* dir = std::getenv("CORVALITH_SOURCE_DIR");
    return std::string(dir != nullptr ? dir : ".") + "/ppd/LYN4080_.ppd";
}

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};

// A small PPD: VUStaple (None, Front with code), VUPunch (Off, None) and PageSize A4.
inline constexpr char kTestPpd[] =
    "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
    "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test\"\n*ShortNickName: "
    "\"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n"
    "*OpenUI *VUStaple: PickOne\n*DefaultVUStaple: None\n*VUStaple None: \"\"\n"
    "*VUStaple Front: \"/VUStaple (Front) def\"\n*CloseUI: *VUStaple\n"
    "*OpenUI *VUPunch: PickOne\n*DefaultVUPunch: Off\n*VUPunch Off: \"/VUPunch false def\"\n"
    "*VUPunch None: \"/VUPunch null def\"\n*CloseUI: *VUPunch\n"
    "*OpenUI *PageSize: PickOne\n*DefaultPageSize: A4\n*PageSize A4: \"<</PageSize [595 842]>> "
    "setpagedevice\"\n*CloseUI: *PageSize\n";
