// tz-cipher encrypt|decrypt PASSWORD [--remove-spaces]: the cryptogram window's two
// buttons for scripts. Reads the whole of standard input as UTF-8 (invalid bytes
// become U+FFFD) and writes the result to standard output as UTF-8.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "utilities/Cryptogram.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tz-cipher encrypt|decrypt PASSWORD [--remove-spaces]\n"
                         "  encrypt: cipher text in lines of 40, each ended by CR LF;\n"
                         "  decrypt: plain text, from bare cipher text or from between the marker lines.\n");
    return 2;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) return usage();
    const bool encrypt = std::strcmp(argv[1], "encrypt") == 0;
    if (!encrypt && std::strcmp(argv[1], "decrypt") != 0) return usage();
    const bool removeSpaces = argc == 4 && std::strcmp(argv[3], "--remove-spaces") == 0;
    if (argc == 4 && (!removeSpaces || !encrypt)) return usage();

    std::ios::sync_with_stdio(false);
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const QString source = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    const QString password = QString::fromUtf8(argv[2]);
    const QString result = encrypt ? tz::cryptogram::Encrypt_PRO(source, password, removeSpaces)
                                   : tz::cryptogram::Decrypt_PRO(source, password);
    const QByteArray out = result.toUtf8();
    return std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout) == static_cast<size_t>(out.size())
               ? 0
               : 1;
}
