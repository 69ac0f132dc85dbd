#include "platform/hge_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

bool Refuse(const char* path, const char* why, std::vector<char>* out) {
  out->clear();
  std::fprintf(stderr, "platform: cannot read %s: %s\n", path ? path : "(null)", why);
  return false;
}

}  // namespace

bool ReadRegularFile(const char* path, std::vector<char>* out) {
  out->clear();
  if (path == nullptr || *path == '\0') return Refuse(path, "no path", out);
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is the caller's to report (it knows what the file was for); anything
    // that is there and still cannot be read is reported here.
    if (errno == ENOENT) {
      out->clear();
      return false;
    }
    return Refuse(path, std::strerror(errno), out);
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return Refuse(path, "not a regular file", out);
  }
  out->resize(static_cast<size_t>(info.st_size));
  size_t got = 0;
  for (;;) {
    if (got == out->size()) out->resize(got + 4096);  // the file may have grown meanwhile
    const ssize_t n = read(fd, out->data() + got, out->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return Refuse(path, std::strerror(errno), out);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  out->resize(got);
  return true;
}
