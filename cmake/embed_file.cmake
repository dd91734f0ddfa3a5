# Writes a C++ source that holds a file's bytes as a std::string_view:
#   cmake -DINPUT=file -DNAME=kName -DHEADER=dir/header.h -DOUTPUT=out.cpp -P embed_file.cmake
# The header declares `extern const std::string_view kName;`.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(size EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()
# Sixteen bytes a line, each as a character literal.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Made from ${source} by cmake/embed_file.cmake at build time; do not edit.
#include \"${HEADER}\"

namespace {

const char kBytes[${size}] = {
    ${bytes}
};

}  // namespace

extern const std::string_view ${NAME}(kBytes, sizeof(kBytes));
")
# Written only when the bytes changed, so that nothing is rebuilt needlessly.
configure_file("${OUTPUT}.tmp" "${OUTPUT}" COPYONLY)
file(REMOVE "${OUTPUT}.tmp")
