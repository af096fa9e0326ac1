// Prints every attribute of a job that the CUPS server of CUPS_SERVER returns to the user
// running this program, one "name=value" line each: job_attributes <job id>.

#include <cups/cups.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

// Exits 2 on a bad command line, 1 when the server gives no usable answer, and 0 once the
// attributes are printed.
int main(int argc, char** argv) {
    int job = 0;
    if (argc != 2 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), job).ec != std::errc()) {
        std::fprintf(stderr, "usage: job_attributes <job id>\n");
        return 2;
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "all");
    // cupsDoRequest frees the request whatever the outcome, so from here on just the response
    // needs deleting.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // IPP success codes end at IPP_STATUS_OK_CONFLICTING, so a larger one is a refusal. The
    // response may be null in this branch, which ippDelete accepts.
    if (!response || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
        std::fprintf(stderr, "job_attributes: %s\n", cupsLastErrorString());
        ippDelete(response);
        return 1;
    }
    char value[65536];
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
        // Separators between attribute groups have no name, and the operation group describes the
        // response, not the job.
        if (!ippGetName(a) || ippGetGroupTag(a) != IPP_TAG_JOB) continue;
        ippAttributeString(a, value, sizeof(value));
        std::printf("%s=%s\n", ippGetName(a), value);
    }
    ippDelete(response);
    return 0;
}
