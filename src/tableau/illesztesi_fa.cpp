#include "tableau/illesztesi_fa.h"

#include <algorithm>

bool Illesztesi_fa(uint32_t oszlopok,
                   const std::vector<std::vector<uint32_t>>& komponensek,
                   uint64_t keret, Illesztesi_fa_ele& fa) {
  const uint32_t k = komponensek.size();
  std::vector<std::vector<uint32_t>> maradt(k);  // each one's columns left
  std::vector<std::vector<uint32_t>> tartja(oszlopok);
  std::vector<uint32_t> db(oszlopok, 0);  // live components holding it
  for (uint32_t i = 0; i < k; ++i) {
    maradt[i] = komponensek[i];
    std::sort(maradt[i].begin(), maradt[i].end());
    maradt[i].erase(std::unique(maradt[i].begin(), maradt[i].end()),
                    maradt[i].end());
    for (uint32_t p : maradt[i]) tartja[p].push_back(i), ++db[p];
  }
  constexpr uint32_t kNincs = UINT32_MAX;
  std::vector<bool> el(k, true);
  fa = Illesztesi_fa_ele();
  std::vector<uint32_t>& szulo = fa.szulo;
  std::vector<uint32_t>& sorrend = fa.sorrend;
  std::vector<std::vector<uint32_t>>& kozos = fa.kozos;  // with the parent
  szulo.assign(k, kNincs);
  kozos.resize(k);
  std::vector<uint32_t> teendo(k);
  for (uint32_t i = 0; i < k; ++i) teendo[i] = k - 1 - i;
  uint32_t elok = k;
  uint64_t munka = 0;
  // The components removed first lead each column's list; they are passed
  // over once.
  std::vector<size_t> eleje(oszlopok, 0);
  auto elok_tartja = [&](uint32_t p) {
    std::vector<uint32_t>& t = tartja[p];
    while (eleje[p] < t.size() && !el[t[eleje[p]]]) ++eleje[p], ++munka;
    return t.begin() + eleje[p];
  };
  auto egyedul = [&](uint32_t p) {  // the live component left holding p
    const auto j = elok_tartja(p);
    return j != tartja[p].end() ? *j : kNincs;
  };
  while (!teendo.empty() && elok > 1) {
    if (munka > keret) return false;
    const uint32_t i = teendo.back();
    teendo.pop_back();
    if (!el[i]) continue;
    std::vector<uint32_t>& e = maradt[i];
    e.erase(std::remove_if(e.begin(), e.end(),
                           [&db](uint32_t p) { return db[p] == 1; }),
            e.end());
    // A live component holding all of e, among those holding its rarest
    // column.
    uint32_t tarto = kNincs;
    if (e.empty()) {
      for (uint32_t j = 0; j < k && tarto == kNincs; ++j, ++munka) {
        if (el[j] && j != i) tarto = j;
      }
    } else {
      uint32_t ritka = e[0];
      for (uint32_t p : e) {
        if (db[p] < db[ritka]) ritka = p;
      }
      // From the last: it is removed last, so the tree grows wide, not
      // deep, and its subtrees stay small (a star of k components is a
      // star, not a path of k steps).
      const auto eleje_t = elok_tartja(ritka);
      std::vector<uint32_t>& tr = tartja[ritka];
      while (tr.begin() + eleje[ritka] != tr.end() && !el[tr.back()]) {
        tr.pop_back(), ++munka;
      }
      for (auto t = tr.end(); t != eleje_t;) {
        const uint32_t j = *--t;
        if (!el[j] || j == i) continue;
        munka += e.size() + maradt[j].size();
        if (std::includes(maradt[j].begin(), maradt[j].end(), e.begin(),
                          e.end())) {
          tarto = j;
          break;
        }
      }
    }
    if (tarto == kNincs) continue;
    el[i] = false;
    --elok;
    szulo[i] = tarto;
    kozos[i] = e;
    sorrend.push_back(i);
    for (uint32_t p : e) {
      if (--db[p] != 1) continue;
      const uint32_t j = egyedul(p);
      if (j != kNincs) teendo.push_back(j);
    }
  }
  if (elok > 1) return false;
  for (uint32_t i = 0; i < k; ++i) {
    if (el[i]) fa.gyoker = i;
  }
  return true;
}

bool Illesztesi_fa(uint32_t oszlopok,
                   const std::vector<std::vector<uint32_t>>& komponensek,
                   uint64_t keret, std::vector<Fugges>& mvdk) {
  Illesztesi_fa_ele fa;
  if (!Illesztesi_fa(oszlopok, komponensek, keret, fa)) return false;
  const uint32_t k = komponensek.size();
  constexpr uint32_t kNincs = UINT32_MAX;
  const std::vector<uint32_t>& sorrend = fa.sorrend;
  uint64_t munka = 0;
  // Children are removed before their parents: each subtree's columns are
  // its own and those of its children's MVDs, gathered in removal order.
  std::vector<std::vector<uint32_t>> gyerekek(k);
  for (uint32_t i : sorrend) gyerekek[fa.szulo[i]].push_back(i);
  std::vector<uint32_t> latott(oszlopok, kNincs);
  std::vector<size_t> hol(k);  // each removed component's MVD in mvdk
  for (uint32_t i : sorrend) {
    Fugges f;
    f.tobbertekes = true;
    f.bal = fa.kozos[i];
    auto felvesz = [&](const std::vector<uint32_t>& oszl) {
      munka += oszl.size() + 1;
      for (uint32_t p : oszl) {
        if (latott[p] != i) latott[p] = i, f.jobb.push_back(p);
      }
    };
    felvesz(komponensek[i]);
    for (uint32_t j : gyerekek[i]) felvesz(mvdk[hol[j]].jobb);
    if (munka > keret) return false;
    hol[i] = mvdk.size();
    mvdk.push_back(std::move(f));
  }
  return true;
}
