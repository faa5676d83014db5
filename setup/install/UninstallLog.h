#pragma once
// The uninstall information file while the installation writes it: list sections whose
// keys count up from "0", each value recorded once.
#include "platform/ProfileFile.h"

namespace kx {

inline constexpr const char* kUninstallInfoName = "Uninstall.ini";
inline constexpr const char* kTemporaryUninstallInfoName = "uninstall.ini";

class UninstallLog {
public:
    explicit UninstallLog(ProfileFile profile = ProfileFile()) : profile_(std::move(profile)) {}

    // False when the value already stands in the section.
    bool record(const QString& section, const QString& value);
    bool contains(const QString& section, const QString& value) const;
    QStringList values(const QString& section) const;

    ProfileFile& profile() { return profile_; }
    const ProfileFile& profile() const { return profile_; }

private:
    ProfileFile profile_;
};

}   // namespace kx
