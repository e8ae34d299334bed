/* The floor of a viewer's listing: every file of a folder opened, read to its end and
   closed, in the order the system lists them, by a plain C program.
     lee_ficheros FOLDER */
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: lee_ficheros FOLDER\n");
    return 2;
  }
  DIR* d = opendir(argv[1]);
  if (!d) return 1;
  char ruta[4096];
  char datos[65536];
  long total = 0;
  struct dirent* e;
  while ((e = readdir(d)) != NULL) {
    if (e->d_type != DT_REG) continue;
    snprintf(ruta, sizeof ruta, "%s/%s", argv[1], e->d_name);
    const int fd = open(ruta, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 1;
    ssize_t n;
    while ((n = read(fd, datos, sizeof datos)) > 0) total += n;
    close(fd);
  }
  closedir(d);
  return total > 0 ? 0 : 1;
}
