#include "kozos/uzenet.h"

#include <iconv.h>
#include <langinfo.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstring>

#include "kozos/nevelo.h"

std::string Kitolt(std::string_view minta,
                   std::initializer_list<std::string_view> ertekek) {
  std::string ki;
  for (size_t i = 0; i < minta.size(); ++i) {
    // {N}, or {aN} and {AN}: the article before value N, as a translation
    // asks for it.
    const bool nevelo =
        i + 1 < minta.size() && (minta[i + 1] == 'a' || minta[i + 1] == 'A');
    const size_t j = i + 1 + (nevelo ? 1 : 0);
    const size_t k = j < minta.size() ? minta[j] - '1' : ertekek.size();
    if (minta[i] == '{' && k < ertekek.size() && j + 1 < minta.size() &&
        minta[j + 1] == '}') {
      if (nevelo) {
        std::string a = Nevelo(ertekek.begin()[k]);
        if (minta[i + 1] == 'A') a[0] = 'A';
        ki += a;
      } else {
        ki += ertekek.begin()[k];
      }
      i = j + 1;
    } else {
      ki += minta[i];
    }
  }
  return ki;
}

std::string Sorok_listaja(const std::vector<uint64_t>& sorok) {
  std::string ki;
  for (size_t i = 0; i < sorok.size(); ++i) {
    const std::string szam = std::to_string(sorok[i]);
    // TRANSLATORS: joins a row number to a list of them, "1, 2" in "rows
    // 1, 2 and 3"; {1} is the list so far, {2} the number.
    ki = i == 0                 ? szam
         : i + 1 < sorok.size() ? Kitolt(_("{1}, {2}"), {ki, szam})
                                // TRANSLATORS: joins the last row number
                                // to the list, "2 and 3" in "rows 1, 2 and 3".
                                : Kitolt(_("{1} and {2}"), {ki, szam});
  }
  return ki;
}

void Nyelv_beallit() {
  std::setlocale(LC_ALL, "");
  char ut[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", ut, sizeof ut - 1);
  std::string mappa = ".";
  if (n > 0) {
    mappa.assign(ut, n);
    mappa.erase(mappa.rfind('/'));
  }
  const std::string epites = mappa + "/locale";
  const bool epitesben =
      access((epites + "/hu/LC_MESSAGES/felbontas.mo").c_str(), R_OK) == 0;
  const std::string hely = epitesben ? epites : mappa + "/../share/locale";
  bindtextdomain("felbontas", hely.c_str());
  bind_textdomain_codeset("felbontas", "UTF-8");
  // glibc's messages (strerror, getopt's) are joined to ours, in UTF-8.
  bind_textdomain_codeset("libc", "UTF-8");
}

std::string Helyi_kodolasban(const std::string& utf8) {
  const char* kodolas = nl_langinfo(CODESET);
  if (std::strcmp(kodolas, "UTF-8") == 0 ||
      std::strcmp(kodolas, "ANSI_X3.4-1968") == 0) {
    return utf8;
  }
  return Kodolasba(utf8, kodolas);
}

std::string Kodolasba(const std::string& utf8, const char* kodolas) {
  const std::string cel = std::string(kodolas) + "//TRANSLIT";
  iconv_t cd = iconv_open(cel.c_str(), "UTF-8");
  if (cd ==
      reinterpret_cast<iconv_t>(-1)) {  // NOLINT(performance-no-int-to-ptr)
    return utf8;
  }
  // Every pass either consumes input or, when the room is too small for
  // what comes next, doubles the room: the loop ends.
  std::string ki(utf8.size() + 16, '\0');
  char* be = const_cast<char*>(utf8.data());
  size_t be_marad = utf8.size();
  size_t kesz = 0;
  while (be_marad > 0) {
    char* hova = ki.data() + kesz;
    size_t hely = ki.size() - kesz;
    const size_t n = iconv(cd, &be, &be_marad, &hova, &hely);
    const int hiba = errno;
    kesz = hova - ki.data();
    if (n != static_cast<size_t>(-1)) break;
    if (hiba == E2BIG || hely == 0) {
      ki.resize(ki.size() * 2);
    } else {  // a byte that is no UTF-8, or a cut sequence: kept as it is
      ki[kesz++] = *be++;
      --be_marad;
    }
  }
  ki.resize(kesz);
  iconv_close(cd);
  return ki;
}
