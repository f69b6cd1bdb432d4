#ifndef FELBONTAS_KOZOS_KIMENET_H_
#define FELBONTAS_KOZOS_KIMENET_H_

#include <string>
#include <string_view>
#include <vector>

#include "kozos/szabvanyos.h"

// Hands `ir` the output file's content piece by piece: each line of the
// echo followed by a line break, then the verdict line.
template <typename Iro>
void Kimenet_reszei(const std::vector<std::string_view>& sorok,
                    std::string_view verdikt, Iro&& ir) {
  for (std::string_view sor : sorok) {
    ir(sor);
    ir("\n");
  }
  ir(verdikt);
  ir("\n");
}

// Writes the echo of `sorok`, each line followed by a line break, then the
// verdict line. A regular file (or an absent one) is replaced whole: the
// content goes to a temporary file beside it, which is synced and renamed
// over it, so a failure or a signal leaves the old file as it was. A
// symbolic link is followed; an existing file keeps its permission bits.
// "-" and a path naming an open descriptor (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N) are written through that descriptor, whose append mode
// and position stay as the caller set them; a device or a FIFO is written
// directly. A file size limit is a write failure. Failures are reported in
// `hiba`.
bool Kimenet_ir(const std::string& utvonal,
                const std::vector<std::string_view>& sorok,
                std::string_view verdikt, std::string& hiba);

// True when the input and the output are one file, by device and inode, of
// any kind: a path however spelled or linked, a pipe, a FIFO, or "-". A
// terminal or other character device may be both.
bool Ugyanaz_a_fajl(const std::string& bemenet, const std::string& kimenet);

#endif  // FELBONTAS_KOZOS_KIMENET_H_
