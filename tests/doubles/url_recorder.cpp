// Stands in for a program that the shell starts with a URL:
//   url_recorder.exe --out <file> <url>
// appends the URL, as it arrived, and a line break to <file>.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    const char* out = nullptr;
    const char* url = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            url = argv[i];
        }
    }
    if (!out) return 2;
    FILE* file = std::fopen(out, "ab");
    if (!file) return 3;
    std::fprintf(file, "%s\n", url ? url : "");
    std::fclose(file);
    return 0;
}
