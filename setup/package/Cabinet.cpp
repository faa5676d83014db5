#include "Cabinet.h"
#include "MemberPath.h"
#include "../platform/CodePage.h"

#include <mspack.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <system_error>

namespace fs = std::filesystem;

namespace kx {
namespace {

// A larger input buffer than libmspack's default saves read calls on big payloads.
constexpr int kDecompressionBuffer = 1 << 16;

struct Decompressor {
    mscab_decompressor* d = mspack_create_cab_decompressor(nullptr);
    mscabd_cabinet* cab = nullptr;

    explicit Decompressor(const fs::path& file)
    {
        if (!d) return;
        d->set_param(d, MSCABD_PARAM_DECOMPBUF, kDecompressionBuffer);
        cab = d->open(d, file.c_str());
    }
    ~Decompressor()
    {
        if (cab) d->close(d, cab);
        if (d) mspack_destroy_cab_decompressor(d);
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

std::string memberName(const mscabd_file& file)
{
    if (file.attribs & MSCAB_ATTRIB_UTF_NAME) return file.filename;
    return decode(QByteArray(file.filename), CodePage::Western1252).toStdString();
}

bool isRealFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Creates the member's folders below `destination`; a symbolic link on the way could
// lead outside it and is not followed.
std::optional<fs::path> prepareTarget(const fs::path& destination, const std::vector<std::string>& parts,
                                      std::string& error)
{
    fs::path target = destination;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        target /= parts[i];
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(target, ec))) fs::create_directory(target, ec);
        if (!isRealFolder(target)) {
            error = "cannot create folder " + target.string();
            return std::nullopt;
        }
    }
    target /= parts.back();
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::directory) {
        error = "a folder stands where the file goes: " + target.string();
        return std::nullopt;
    }
    if (fs::exists(status)) {
        if (status.type() == fs::file_type::regular)
            fs::permissions(target, fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove(target, ec);
    }
    return target;
}

void applyStoredDetails(const fs::path& target, const mscabd_file& file)
{
    std::tm stamp{};
    stamp.tm_year = file.date_y - 1900;
    stamp.tm_mon = file.date_m - 1;
    stamp.tm_mday = file.date_d;
    stamp.tm_hour = file.time_h;
    stamp.tm_min = file.time_m;
    stamp.tm_sec = file.time_s;
    stamp.tm_isdst = -1;
    const std::time_t when = std::mktime(&stamp);
    if (when != -1) {
        const timespec times[2] = {{when, 0}, {when, 0}};
        utimensat(AT_FDCWD, target.c_str(), times, 0);
    }
    std::error_code ec;
    if (file.attribs & MSCAB_ATTRIB_EXEC)
        fs::permissions(target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add, ec);
    if (file.attribs & MSCAB_ATTRIB_RDONLY)
        fs::permissions(target, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove, ec);
}

}  // namespace

std::optional<std::vector<CabinetMember>> listCabinet(const fs::path& cabinet)
{
    Decompressor dec(cabinet);
    if (!dec.cab) return std::nullopt;
    std::vector<CabinetMember> members;
    for (const mscabd_file* f = dec.cab->files; f; f = f->next)
        members.push_back({memberName(*f), f->length, f->attribs, f->folder ? f->folder->comp_type & 0x0F : 0});
    return members;
}

ExtractReport extractCabinet(const fs::path& cabinet, const fs::path& destination)
{
    ExtractReport report;
    Decompressor dec(cabinet);
    if (!dec.cab) {
        report.error = "cannot open cabinet " + cabinet.string();
        return report;
    }
    std::error_code ec;
    fs::create_directories(destination, ec);
    report.ok = true;
    auto fail = [&report](std::string message) {
        if (report.ok) report.error = std::move(message);
        report.ok = false;
    };
    for (mscabd_file* f = dec.cab->files; f; f = f->next) {
        const std::string name = memberName(*f);
        const auto parts = memberComponents(name);
        if (!parts) {
            report.refused.push_back(name);
            fail("refused member name " + name);
            continue;
        }
        std::string error;
        const auto target = prepareTarget(destination, *parts, error);
        if (!target) {
            fail(error);
            continue;
        }
        if (dec.d->extract(dec.d, f, target->c_str()) != MSPACK_ERR_OK) {
            std::error_code ec;
            fs::remove(*target, ec);
            fail("cannot extract " + name);
            continue;
        }
        applyStoredDetails(*target, *f);
        report.written.push_back(name);
    }
    return report;
}

}  // namespace kx
