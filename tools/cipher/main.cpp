// tz-cipher encrypt|decrypt PASSWORD [--remove-spaces]: the cryptogram window's two
// buttons for scripts. Reads standard input as UTF-8 (invalid bytes become U+FFFD) and
// writes the result to standard output as UTF-8, in pieces: memory stays bounded
// whatever the size of the input. Exits 1 with one line when reading or writing fails.
#include <QFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cstring>

#include "CipherFilter.h"
#include "common/CommandLine.h"
#include "tools/StandardOutput.h"

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tz-cipher encrypt|decrypt PASSWORD [--remove-spaces]\n"
                         "  encrypt: cipher text in lines of 40, each ended by CR LF;\n"
                         "  decrypt: plain text, from bare cipher text or from between the marker lines.\n");
    return 2;
}

void write(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (!tz::tools::writeOut(bytes.constData(), size_t(bytes.size())))
        throw tz::cipher::StreamFailure(std::string("cannot write the output: ") + std::strerror(errno));
}

void run(bool encrypt, const QString& password, bool removeSpaces)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw tz::cipher::StreamFailure("cannot read the input: " + in.errorString().toStdString());
    if (encrypt) return tz::cipher::encryptStream(in, password, removeSpaces, write);
    QTemporaryFile spool;
    if (!spool.open())
        throw tz::cipher::StreamFailure("cannot create a temporary file: " + spool.errorString().toStdString());
    tz::cipher::decryptStream(in, spool, password, write);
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

    try {
        run(encrypt, args.operands[1], removeSpaces);
    } catch (const tz::cipher::StreamFailure& failure) {
        std::fprintf(stderr, "tz-cipher: %s\n", failure.what());
        return 1;
    }
    return tz::tools::finishOutput("tz-cipher") ? 0 : 1;
}
