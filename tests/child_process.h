// Real failures that a test cannot cause in its own process: the work runs in
// a forked child (a copy of the test's state, windows included) under a
// limit or identity of its own; the child hands back a text and ends.
//
// Usage:
//   const std::string out = rctest::inChild([&] {
//       rctest::limitFileSize(1024);          // writes beyond 1 KiB fail with EFBIG
//       return someResult.toStdString();
//   });
#pragma once
#include <QString>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sched.h>
#include <unistd.h>

namespace rctest {

// Runs work in a forked child and returns the text it gave back; the child
// ends without running any destructor or exit handler of the test program.
inline std::string inChild(const std::function<std::string()>& work) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0)
        return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        const std::string out = work();
        size_t done = 0;
        while (done < out.size()) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buf, size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        out += "\n(child ended by signal " + std::to_string(WTERMSIG(status)) + ")";
    return out;
}

// In the child: writes past `bytes` in any file fail with EFBIG (the signal
// the system sends for it is ignored, as a program that checks its writes
// would see it).
inline void limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &lim);
}

// In the child: gives up the administrator's rights (which read and write
// past any permission) for an ordinary user's. False when that is not
// possible.
inline bool becomeOrdinaryUser() {
    if (::geteuid() != 0)
        return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// In the child: a file system of its own at `folder`, seen by nobody else, of
// `size` bytes ("16k"). False when the system does not allow it here.
inline bool mountPrivateFileSystem(const QString& folder, const char* size) {
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string options = std::string("size=") + size;
    return ::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.c_str()) == 0;
}

// In the child: the file system mounted at `folder` becomes read-only.
inline bool makeReadOnly(const QString& folder) {
    return ::mount(nullptr, folder.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace rctest
