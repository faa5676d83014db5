// tz-cipher encrypt|decrypt PASSWORD [--remove-spaces]: the cryptogram window's two
// buttons for scripts. Reads the whole of standard input as UTF-8 (invalid bytes
// become U+FFFD) and writes the result to standard output as UTF-8.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "common/CommandLine.h"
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
    const tz::cli::Parsed args = tz::cli::parse(
        {.command = QStringLiteral("tz-cipher"),
         .summary = QStringLiteral("Encrypts or decrypts standard input with the cryptogram's cipher."),
         .operands = QStringLiteral("encrypt|decrypt PASSWORD"),
         .options = {{QStringLiteral("--remove-spaces"), {}, QStringLiteral("encrypt: leave out the blanks first")}},
         .maxOperands = -1,
         .dashOperands = true},
        argc, argv);
    if (args.exitCode) return *args.exitCode;
    if (args.operands.size() != 2) return usage();
    const bool encrypt = args.operands[0] == QLatin1String("encrypt");
    if (!encrypt && args.operands[0] != QLatin1String("decrypt")) return usage();
    const bool removeSpaces = args.has(QStringLiteral("--remove-spaces"));
    if (removeSpaces && !encrypt) return usage();

    std::ios::sync_with_stdio(false);
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    const QString source = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
    const QString& password = args.operands[1];
    const QString result = encrypt ? tz::cryptogram::Encrypt_PRO(source, password, removeSpaces)
                                   : tz::cryptogram::Decrypt_PRO(source, password);
    const QByteArray out = result.toUtf8();
    return std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout) == static_cast<size_t>(out.size())
               ? 0
               : 1;
}
