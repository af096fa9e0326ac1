// Writes the printer's PPD files into a folder: ppd_generator <folder>.

#include <cstdio>
#include <fstream>
#include <string>

#include "ppd/ppd_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: ppd_generator <output folder>\n");
        return 2;
    }
    for (PdLanguage_e language : {PdLanguage_USEnglish, PdLanguage_Japanese}) {
        std::string const path = std::string(argv[1]) + "/" + PdGetPrinterPpdFileName(language);
        std::string const text = PdWritePrinterPpd(language);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closed before the check, because close writes out what is still buffered: a full disk
        // then shows here, just like a file that could not be opened. A failure on the second
        // language leaves the first file in place.
        out.close();
        if (!out) {
            std::fprintf(stderr, "ppd_generator: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
