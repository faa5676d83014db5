#pragma once
// A folder of the fuzz run's own, emptied before every input, with the check that
// nothing was written outside the places an input may write to.
//
// While an input runs, the process's root is the sandbox's base folder where that can
// be had (root, or an unprivileged user namespace): a name that climbs any number of
// levels, starts at "/" or follows a link to "/" then still lands inside, where the
// check sees it. The root is given back between inputs, so that the fuzzer and the
// replay read and write their corpus as usual. Each fresh sandbox also plants links in
// the destination that lead out of it (to the root, to a folder beside the
// destination, to a file there), so that writing through a link shows.
#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kx::fuzz {

class Sandbox {
public:
    // The input's time inside the sandbox: paths below are the sandbox's own meanwhile.
    class Scope {
    public:
        explicit Scope(Sandbox& s) : s_(s) { s_.enter(); }
        ~Scope() { s_.leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Sandbox& s_;
    };

    Sandbox()
    {
        namespace fs = std::filesystem;
        realBase_ = fs::temp_directory_path() / ("kx-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(realBase_);
        fs::create_directories(realBase_);
        realRoot_ = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        confinable_ = canChangeRoot();
        if (!confinable_)
            std::fprintf(stderr, "fuzz sandbox: no private root here; escapes above %s go unseen\n", realBase_.c_str());
    }
    ~Sandbox()
    {
        leave();
        std::error_code ec;
        std::filesystem::remove_all(realBase_, ec);
        if (realRoot_ >= 0) ::close(realRoot_);
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Empties the sandbox, plants the links and returns the folder to work in; the
    // destination is its "dest".
    std::filesystem::path fresh()
    {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(base())) fs::remove_all(e.path());
        const fs::path root = box();
        fs::create_directories(root / "dest");
        fs::create_directories(root / "outside");
        std::ofstream(root / "outside" / "trap.txt") << kTrap;
        fs::create_directory_symlink("/", root / "dest" / "up");
        fs::create_directory_symlink(root / "outside", root / "dest" / "outside");
        fs::create_symlink(root / "outside" / "trap.txt", root / "dest" / "trap.txt");
        return root;
    }

    // Aborts when anything in the sandbox's base, at any depth, lies outside `allowed`
    // (a folder below the sandbox), or when the planted outside file has changed.
    void expectOnlyBelow(const std::filesystem::path& allowed, const std::filesystem::path& input)
    {
        namespace fs = std::filesystem;
        const fs::path root = box(), trap = root / "outside" / "trap.txt";
        for (const auto& e : fs::recursive_directory_iterator(base())) {
            const fs::path& p = e.path();
            if (p == root || p == input || p == allowed || p == root / "outside" || p == trap) continue;
            const fs::path rel = p.lexically_relative(allowed);
            if (rel.empty() || *rel.begin() == "..") escaped(p);
        }
        std::ifstream in(trap, std::ios::binary);
        const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (content != kTrap || fs::is_symlink(trap)) escaped(trap);
    }

    // Leaves the sandbox first, so that the fuzzer can still save the input.
    [[noreturn]] void fail(const char* what)
    {
        leave();
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }

private:
    static constexpr const char* kTrap = "outside the destination";

    std::filesystem::path base() const { return inside_ ? std::filesystem::path("/") : realBase_; }
    std::filesystem::path box() const { return base() / "box"; }

    [[noreturn]] void escaped(const std::filesystem::path& p)
    {
        fail(("written outside the destination: " + p.string()).c_str());
    }

    void enter()
    {
        if (!confinable_ || inside_) return;
        cwd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        inside_ = cwd_ >= 0 && ::chroot(realBase_.c_str()) == 0 && ::chdir("/") == 0;
        if (!inside_) {
            std::fprintf(stderr, "fuzz sandbox: cannot enter %s\n", realBase_.c_str());
            std::abort();
        }
    }

    void leave()
    {
        if (!inside_) return;
        if (::fchdir(realRoot_) != 0 || ::chroot(".") != 0 || ::fchdir(cwd_) != 0) {
            std::fprintf(stderr, "fuzz sandbox: cannot leave %s\n", realBase_.c_str());
            std::_Exit(1);
        }
        ::close(cwd_);
        inside_ = false;
    }

    // Tries the root change once; without the privilege, a user namespace of our own may have it.
    bool canChangeRoot()
    {
        auto tryOnce = [this] {
            cwd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (cwd_ < 0) return false;
            if (::chroot(realBase_.c_str()) != 0) {
                ::close(cwd_);
                return false;
            }
            inside_ = true;
            leave();
            return true;
        };
        if (realRoot_ < 0) return false;
        if (tryOnce()) return true;
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << uid << ' ' << uid << " 1";
        std::ofstream("/proc/self/gid_map") << gid << ' ' << gid << " 1";
        return tryOnce();
    }

    std::filesystem::path realBase_;
    int realRoot_ = -1;
    int cwd_ = -1;
    bool confinable_ = false;
    bool inside_ = false;
};

}   // namespace kx::fuzz
