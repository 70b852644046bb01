/* The floor for a program's first screen: read the bytes a program sent to
   draw it from a file and write them to the terminal, then wait for a key. */
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  static char buf[1 << 16];
  if (argc < 2) return 2;
  int fd = open(argv[1], O_RDONLY);
  if (fd < 0) return 1;
  ssize_t n = read(fd, buf, sizeof buf);
  close(fd);
  if (n <= 0 || write(1, buf, (size_t)n) != n) return 1;
  char key;
  return read(0, &key, 1) == 1 ? 0 : 1;
}
