/*
 * Builds MS-CAB files with libgcab. writeMszipCabinet puts every input into one MSZIP folder and
 * writes the cabinet to a path. folderInputs gathers a folder's regular files as inputs, with
 * backslash names in sorted order. Errors come back as the GError message in the caller's string,
 * together with false.
 */
#include "CabinetWriter.h"

#include <libgcab.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace fs = std::filesystem;

namespace kx {
namespace {

template <typename T>
struct Unref {
    void operator()(T* p) const { g_object_unref(p); }
};
template <typename T>
using GPtr = std::unique_ptr<T, Unref<T>>;

// On a set GError, copies its message into error and frees it. Every caller returns straight after
// a true result, so the freed pointer is not reused.
bool failed(GError* err, std::string& error)
{
    if (!err) return false;
    error = err->message;
    g_error_free(err);
    return true;
}

}   // namespace

bool writeMszipCabinet(const fs::path& output, const std::vector<CabinetInput>& inputs, std::string& error)
{
    GError* err = nullptr;
    GPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    // The folder is a plain pointer, released at both exits below: after a failed add, or once it
    // has been handed to the cabinet.
    GCabFolder* folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    for (const CabinetInput& input : inputs) {
        GPtr<GFile> source(g_file_new_for_path(input.file.c_str()));
        GPtr<GCabFile> file(gcab_file_new_with_file(input.name.c_str(), source.get()));
        // The cabinet holds a plain date and time; the setup reads it as local time, so
        // it is written as local time too, whatever the zone.
        std::error_code ec;
        // When the time cannot be read, no date is set on that entry.
        const auto modified = std::filesystem::last_write_time(input.file, ec);
        if (!ec) {
            // file_clock time is converted to system time, then to whole seconds since the Unix
            // epoch.
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                std::chrono::file_clock::to_sys(modified).time_since_epoch());
            GDateTime* local = g_date_time_new_from_unix_local(seconds.count());
            gcab_file_set_date_time(file.get(), local);
            g_date_time_unref(local);
        }
        gcab_folder_add_file(folder, file.get(), FALSE, nullptr, &err);
        if (failed(err, error)) {
            g_object_unref(folder);
            return false;
        }
    }
    gcab_cabinet_add_folder(cabinet.get(), folder, &err);
    g_object_unref(folder);
    if (failed(err, error)) return false;

    GPtr<GFile> target(g_file_new_for_path(output.c_str()));
    GPtr<GFileOutputStream> stream(g_file_replace(target.get(), nullptr, FALSE, G_FILE_CREATE_NONE, nullptr, &err));
    if (failed(err, error)) return false;
    gcab_cabinet_write_simple(cabinet.get(), G_OUTPUT_STREAM(stream.get()), nullptr, nullptr, nullptr, &err);
    if (failed(err, error)) return false;
    // Closing is checked too, since buffered data may fail to reach the file only now.
    g_output_stream_close(G_OUTPUT_STREAM(stream.get()), nullptr, &err);
    return !failed(err, error);
}

std::vector<CabinetInput> folderInputs(const fs::path& folder)
{
    std::vector<CabinetInput> inputs;
    // The iterator throws filesystem_error if the folder cannot be read.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // A file folder/sub/a.txt is stored as sub\a.txt.
        std::string name = fs::relative(entry.path(), folder).generic_string();
        std::replace(name.begin(), name.end(), '/', '\\');
        inputs.push_back({name, entry.path()});
    }
    // Sorting by byte order makes the cabinet independent of directory listing order; upper-case
    // names come before lower-case ones.
    std::sort(inputs.begin(), inputs.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return inputs;
}

}   // namespace kx
