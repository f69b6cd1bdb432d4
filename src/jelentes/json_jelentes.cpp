/*
 * Builds the JSON document that answers the question in `m.feladat`, and the sentences that a page
 * shows beside it. Jsonban fills a json object in which the long lists of dependencies and
 * components are placeholders; Listakkal then dumps that object's text to a Kiiro and writes the
 * lists in their places straight from the Bemenet. Oldal_mondatokban makes the sentences from the
 * same Magyarazat and has to run first where they are wanted, since Jsonban takes them by pointer
 * and leaves them out on null.
 */
#include "jelentes/json_jelentes.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "input/kodolas.h"
#include "kozos/uzenet.h"
#include "tableau/lancolas.h"

using nlohmann::json;

namespace {

// The lists that grow with the input, the dependencies and the components,
// are written straight as text, as the library would write them: a
// document of many small objects costs more to build than the chase.
void Szoveg(std::string_view utf8, std::string& ki) {
  static const char kHex[] = "0123456789abcdef";
  ki += '"';
  for (const char c : utf8) {
    // char may be signed; without the cast the bytes of a UTF-8 sequence would compare below 0x20
    // and be escaped as control characters.
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        ki += "\\\"";
        break;
      case '\\':
        ki += "\\\\";
        break;
      case '\b':
        ki += "\\b";
        break;
      case '\f':
        ki += "\\f";
        break;
      case '\n':
        ki += "\\n";
        break;
      case '\r':
        ki += "\\r";
        break;
      case '\t':
        ki += "\\t";
        break;
      default:
        if (b < 0x20) {
          ki += "\\u00";
          ki += kHex[b >> 4];
          ki += kHex[b & 15];
        } else {
          ki += c;
        }
    }
  }
  ki += '"';
}

void Nevek_szovegkent(const Nevlista& nevek, const Bemenet& be,
                      std::string& ki) {
  ki += '[';
  for (size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki += ',';
    Szoveg(be.Szoveg(nevek[i]), ki);
  }
  ki += ']';
}

// Hands on what `ki` holds once it is large: a list of 20 MB is never held
// whole.
void Ha_nagy(std::string& ki, const Kiiro& ir) {
  if (ki.size() < kDarab) return;
  ir(ki);
  ki.clear();
}

// Keys are written in alphabetical order, which is how the library's default object dumps them. A
// new key has to go in its sorted place to keep the two alike.
void Fuggosegek_szovegkent(const Bemenet& be, std::string& ki,
                           const Kiiro& ir) {
  ki += "[";
  for (size_t d = 0; d < be.fugges_sorok.size(); ++d) {
    // Checked before each element, so a piece exceeds kDarab by about one dependency at most. `ki`
    // may already hold the document's text up to the list.
    Ha_nagy(ki, ir);
    ki += d == 0 ? "{" : ",{";
    const std::vector<Nevlista>& osszetevok = be.Fuggesek.Osszetevok[d];
    if (!osszetevok.empty()) {
      // A join dependency: its components in place of two sides.
      ki += "\"components\":[";
      for (size_t i = 0; i < osszetevok.size(); ++i) {
        if (i > 0) ki += ',';
        Nevek_szovegkent(osszetevok[i], be, ki);
      }
      ki += "],\"kind\":\"jd\",\"length\":" +
            std::to_string(be.fugges_sorok[d].size());
      ki += ",\"line\":" + std::to_string(be.fugges_sorszamok[d]);
      ki += ",\"text\":";
      Szoveg(be.Szoveg(be.fugges_sorok[d]), ki);
      ki += '}';
      continue;
    }
    ki += "\"kind\":";
    ki += be.Fuggesek.Tobbertekes[d] ? "\"mvd\"" : "\"fd\"";
    ki += ",\"left\":";
    Nevek_szovegkent(be.Fuggesek.Bal[d], be, ki);
    ki += ",\"length\":" + std::to_string(be.fugges_sorok[d].size());
    ki += ",\"line\":" + std::to_string(be.fugges_sorszamok[d]);
    ki += ",\"right\":";
    Nevek_szovegkent(be.Fuggesek.Jobb[d], be, ki);
    ki += ",\"text\":";
    Szoveg(be.Szoveg(be.fugges_sorok[d]), ki);
    ki += '}';
  }
  ki += "]";
}

// Each component is an array of names in the order of the input, with the same hand-over between
// elements as for the dependencies.
void Komponensek_szovegkent(const Bemenet& be, std::string& ki,
                            const Kiiro& ir) {
  ki += "[";
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    Ha_nagy(ki, ir);
    if (r > 0) ki += ',';
    Nevek_szovegkent(be.Felbontas[r], be, ki);
  }
  ki += "]";
}

// Stands in the document for a list written as text, and is replaced by it.
constexpr char kHelye[] = "\x01lista\x01";

// The document `d`, with each list named in `listak` written where it
// stands in, handed on in pieces.
void Listakkal(const std::string& d,
               const std::vector<
                   std::pair<std::string, void (*)(const Bemenet&, std::string&,
                                                   const Kiiro&)>>& listak,
               const Bemenet& be, const Kiiro& ir) {
  std::vector<std::pair<size_t, size_t>> helyek;  // (where, which list)
  for (size_t l = 0; l < listak.size(); ++l) {
    const std::string hely =
        "\"" + listak[l].first + "\":\"\\u0001lista\\u0001\"";
    const size_t i = d.find(hely);
    // A list whose placeholder the document lacks is skipped, so a caller may name one that does
    // not occur.
    if (i != std::string::npos) helyek.emplace_back(i, l);
  }
  // The text is copied once from front to back, so the places must ascend. The caller's order does
  // not give that: it names "dependencies" first, while the dumped keys are sorted and
  // "components" comes earlier.
  std::sort(helyek.begin(), helyek.end());
  std::string ki;
  size_t eddig = 0;
  for (const auto& [i, l] : helyek) {
    // The 3 stands for the key's two quotes and the colon: "components" takes 10 + 3 = 13
    // characters, and `eleje` lands on the opening quote of the placeholder.
    const size_t eleje = i + listak[l].first.size() + 3;
    ki.append(d, eddig, eleje - eddig);
    listak[l].second(be, ki, ir);
    // Skips the placeholder as dumped, 19 characters with its quotes; kHelye itself has 7 and
    // would give the wrong length.
    eddig = eleje + std::string_view(R"("\u0001lista\u0001")").size();
  }
  ki.append(d, eddig, std::string::npos);
  ki += "\n";
  ir(ki);
}

// Keeps the order of the list given, unlike Oszlopnevek, which puts names in reading order.
json Nevek(const Nevlista& nevek, const Bemenet& be) {
  json ki = json::array();
  for (Nev nev : nevek) ki.push_back(be.Szoveg(nev));
  return ki;
}

json Racs(const Tabla& t) {
  json ki = json::array();
  for (uint32_t r = 0; r < t.sorok; ++r) {
    json sor = json::array();
    for (uint32_t p = 0; p < t.oszlopok; ++p) {
      // The column is passed along with the code because a written symbol names both.
      sor.push_back(Szimbolum(t.Cella(r, p), p));
    }
    ki.push_back(std::move(sor));
  }
  return ki;
}

json Lepesek(const Magyarazat& m) {
  const Nevlista& attr = m.be.bemenet.Attributumok;
  json ki = json::array();
  for (const Lepes& l : m.lepesek) {
    // Tested first, so a step that lists its rows is written as a join whatever its other fields
    // hold. Rows and dependencies count from 0 inside and from 1 in the document.
    if (!l.sorok.empty()) {
      json sorok = json::array();
      for (uint32_t r : l.sorok) sorok.push_back(r + 1);
      ki.push_back({{"kind", "join"},
                    {"dependency", l.fugges + 1},
                    {"rows", sorok},
                    {"row", l.sor + 1}});
      continue;
    }
    if (l.uj_sor_e) {
      // The pair keeps its order here, first row and then second, while an equating step sorts its
      // two rows.
      ki.push_back({{"kind", "add"},
                    {"dependency", l.fugges + 1},
                    {"rows", {l.elso + 1, l.masik + 1}},
                    {"row", l.sor + 1}});
      continue;
    }
    // The rows come out ascending: `elso` 4 and `masik` 1 give [2, 5]. The direction of the change
    // is told by "from" and "to" instead.
    ki.push_back(
        {{"kind", "equate"},
         {"dependency", l.fugges + 1},
         {"rows",
          {std::min(l.elso, l.masik) + 1, std::max(l.elso, l.masik) + 1}},
         {"column", m.be.bemenet.Szoveg(attr[l.oszlop])},
         {"from", Szimbolum(l.regi, l.oszlop)},
         {"to", Szimbolum(l.uj, l.oszlop)}});
  }
  return ki;
}

// Whether the decomposition preserves the FDs; null where not tested.
json Megorzes_json(const Magyarazat& m) {
  const Bemenet& be = m.be.bemenet;
  // "lost" is an empty list both when nothing is lost and when nothing was tested, so "preserved"
  // has to be read first: null, true or false.
  json megorzes = {{"preserved", nullptr}, {"lost", json::array()}};
  if (m.megorzes != Magyarazat::kNemVizsgalt) {
    megorzes["preserved"] = m.megorzes == Magyarazat::kMegorzott;
    for (uint32_t d : m.nem_megorzott) {
      megorzes["lost"].push_back(be.Szoveg(be.fugges_sorok[d]));
    }
  }
  return megorzes;
}

json Figyelmeztetesek(const Magyarazat& m) {
  json ki = json::array();
  for (const Tipp& t : m.tippek) {
    ki.push_back({{"line", t.sor}, {"text", t.Angolul()}});
  }
  return ki;
}

// The lines read in the sheet's notation; `line` 0 with `option` for the
// question's own value.
json Olvasatok_json(const Magyarazat& m) {
  json ki = json::array();
  for (const Olvasat* o : Olvasatok(m)) {
    ki.push_back({{"line", o->sor},
                  {"option", o->sor == 0 ? json(o->hely) : json(nullptr)},
                  {"written", o->eredeti},
                  {"read", o->olvasva},
                  {"name", o->nev.empty() ? json(nullptr) : json(o->nev)},
                  {"kinds", o->Fajtak()},
                  {"text", o->Angolul()}});
  }
  return ki;
}

// The components' names where the input names them, else null.
json Komponensnevek(const Bemenet& be) {
  // Null stands for the whole list where no component is named. Otherwise there is one entry for
  // each component, null for a nameless one, so that the indexes match those of the components.
  if (be.komponens_nevek.empty()) return nullptr;
  json ki = json::array();
  for (size_t r = 0; r < be.Felbontas.size(); ++r) {
    const std::string nev = be.Komponens_neve(r);
    ki.push_back(nev.empty() ? json(nullptr) : json(nev));
  }
  return ki;
}

// The columns, numbered from 1, in the order the lists meant for reading
// take (A2 before A10); null where that is the columns' own order.
json Olvasasi_sorrend(const Bemenet& be) {
  std::vector<uint32_t> oszlopok(be.Attributumok.size());
  // Starts from the columns' own order. If the reading order leaves the indexes ascending, nothing
  // has moved and null is given; the attributes A10, A2 give [2, 1].
  for (uint32_t p = 0; p < oszlopok.size(); ++p) oszlopok[p] = p;
  oszlopok = Olvasasi_sorrendben(std::move(oszlopok), be.Attributumok);
  if (std::is_sorted(oszlopok.begin(), oszlopok.end())) return nullptr;
  json ki = json::array();
  for (uint32_t p : oszlopok) ki.push_back(p + 1);
  return ki;
}

// What both documents hold: the attributes, the dependencies, the
// tableaux and the steps.
json Lancolas(const Magyarazat& m, bool kivonat) {
  const Bemenet& be = m.be.bemenet;
  json j;
  j["attributes"] = Nevek(be.Attributumok, be);
  j["reading_order"] = Olvasasi_sorrend(be);
  j["multivalued"] = m.sort_adhat;
  // The short document gets an empty list instead of the placeholder, so Listakkal finds nothing
  // to fill in.
  j["dependencies"] = kivonat ? json::array() : json(kHelye);
  // The size is that of the final tableau, so rows added by the chase are counted.
  j["rows"] = m.vegso.sorok;
  j["columns"] = m.vegso.oszlopok;
  // Null tells grids or steps that were left out from a list that is really empty.
  j["initial"] = m.racs ? Racs(m.kezdo) : json(nullptr);
  j["steps"] = m.lepesekkel ? Lepesek(m) : json(nullptr);
  j["final"] = m.racs ? Racs(m.vegso) : json(nullptr);
  j["step_count"] = m.lepesszam;
  j["warnings"] = Figyelmeztetesek(m);
  j["readings"] = Olvasatok_json(m);
  j["component_names"] = Komponensnevek(be);
  return j;
}

json Oszlopnevek(const std::vector<uint32_t>& oszlopok, const Bemenet& be) {
  json ki = json::array();
  // The columns may come in whatever order; the names come out in reading order, as in the other
  // lists of names made from column sets.
  for (uint32_t p : Olvasasi_sorrendben(oszlopok, be.Attributumok))
    ki.push_back(be.Szoveg(be.Attributumok[p]));
  return ki;
}

json Mvd(const Fugges& f, const Bemenet& be) {
  return {{"left", Oszlopnevek(f.bal, be)}, {"right", Oszlopnevek(f.jobb, be)}};
}

// How the answer was reached, and what implication gave: the join tree's
// MVDs, the MVD that does not follow, and the two-row counterexample.
void Modszer(const Magyarazat& m, json& j) {
  const Bemenet& be = m.be.bemenet;
  j["method"] = m.elmeletbol ? "implication" : "chase";
  // The two-row relation is written only where implication gave the answer and there are rows to
  // show; both fields depend on the same test.
  const bool ket_sor = m.elmeletbol && m.ket_sor.sorok > 0;
  j["counterexample_relation"] = ket_sor ? Racs(m.ket_sor) : json(nullptr);
  j["differ_on"] = ket_sor ? Oszlopnevek(m.kulonbozo, be) : json(nullptr);
  // What follows belongs to the lossless question. For an implication question these keys are
  // absent, not null.
  if (m.feladat == Feladat::kKovetkezmeny) return;
  // The tree's first MVDs, as the report lists them, and their number.
  json fa = nullptr;
  // Of the fields below, the join tree belongs to a lossless answer and the MVD to a lossy one,
  // both from implication; after a chase they are null.
  const bool fa_van = m.elmeletbol && m.vesztesegmentes;
  if (fa_van) {
    fa = json::array();
    // The list stops at kLegtobbFaEl elements, while "join_tree_size" gives `fa_db`, so the size
    // can exceed the length of the list.
    for (size_t i = 0; i < m.elmelet.fa.size() && i < kLegtobbFaEl; ++i) {
      fa.push_back(Mvd(m.elmelet.fa[i], be));
    }
  }
  j["join_tree"] = fa;
  j["join_tree_size"] = fa_van ? json(m.elmelet.fa_db) : json(nullptr);
  j["join_tree_from_splits"] =
      fa_van ? json(m.elmelet.vagasokbol) : json(nullptr);
  j["implied_mvd"] = m.elmeletbol && !m.vesztesegmentes
                         ? Mvd(m.elmelet.cafolt, be)
                         : json(nullptr);
}

json Halmaz_json(Halmaz h, const Bemenet& be) {
  return Oszlopnevek(Oszlopai(h), be);
}

json Fd_json(const Fd& f, const Bemenet& be) {
  // The right side of an Fd is a single column but is still written as a list, so a reader can
  // treat it like the right side of an MVD.
  return {{"left", Halmaz_json(f.bal, be)},
          {"right", {be.Szoveg(be.Attributumok[f.jobb])}}};
}

// Keys, the minimal cover and each component's normal form; null where
// the analysis was not made.
void Elemzes_jsonban(const Magyarazat& m, json& j) {
  const Bemenet& be = m.be.bemenet;
  const Elemzes& e = m.elemzes;
  // Indexed by `e.ok`, so the order must follow the enum's. kKesz is tested before the table is
  // read, since the first entry is a null pointer.
  const char* okok[] = {nullptr, "too_many_attributes", "too_many_dependencies",
                        "join_dependencies"};
  j["analysis_skipped"] =
      e.ok == Elemzes::kKesz ? json(nullptr) : json(okok[e.ok]);
  if (e.ok != Elemzes::kKesz) {
    // The keys that a finished analysis writes are all present here as null, which keeps the shape
    // of the document the same. A key added below needs a place in this list too.
    for (const char* k :
         {"keys", "keys_complete", "key_steps", "minimal_cover", "cover_start",
          "cover_steps", "cover_steps_complete", "normal_forms"}) {
      j[k] = nullptr;
    }
    return;
  }
  auto halmazok = [&](const std::vector<Halmaz>& hs) {
    json ki = json::array();
    for (Halmaz h : hs) ki.push_back(Halmaz_json(h, be));
    return ki;
  };
  auto fdk = [&](const std::vector<Fd>& fs) {
    json ki = json::array();
    for (const Fd& f : fs) ki.push_back(Fd_json(f, be));
    return ki;
  };
  // Indexed by the numeric value of Normalforma, with 1NF at 0.
  const char* formak[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  j["keys"] = halmazok(e.kulcsok);
  j["keys_complete"] = e.kulcsok_teljes;
  // How a student finds them: the attribute classes, then the candidates.
  const Kulcs_lepesei& kl = e.kulcs_lepesei;
  json probak = json::array();
  const char* eredmenyek[] = {"key", "superkey", "neither"};
  for (const Kulcs_probalkozas& p : kl.probak) {
    probak.push_back({{"set", Halmaz_json(p.x, be)},
                      {"closure", Halmaz_json(p.lezart, be)},
                      {"result", eredmenyek[p.eredmeny]}});
  }
  // The tries are listed only if they were counted and all of them kept: with 20 kept out of 100,
  // "tried" is null and "tried_count" is 100, so a partial list is never shown as the full one.
  j["key_steps"] = {
      {"in_every_key", Halmaz_json(kl.mindben, be)},
      {"in_no_key", Halmaz_json(kl.egyikben_sem, be)},
      {"tried", kl.megszamolva && (kl.probak.size() == kl.probak_szama)
                    ? probak
                    : json(nullptr)},
      {"tried_count", kl.megszamolva ? json(kl.probak_szama) : json(nullptr)}};
  j["minimal_cover"] = fdk(e.fedes);
  // `csak_mvdvel` runs parallel to `e.fedes`, and fdk keeps that order, so the flag at i belongs
  // to the FD at i. Where the vector is empty the key is absent.
  for (size_t i = 0; i < e.csak_mvdvel.size(); ++i) {
    j["minimal_cover"][i]["only_with_mvds"] = e.csak_mvdvel[i] != 0;
  }
  // The steps that make it, from the given FDs, or with MVDs from the
  // FDs of the basis in cover_start.
  j["cover_start"] = e.tobbertekes ? fdk(e.fedes_kezdet) : json(nullptr);
  j["cover_steps"] = json::array();
  j["cover_steps_complete"] = e.fedes_lepesei.teljes;
  for (const Fedes_lepes& l : e.fedes_lepesei.lepesek) {
    const json fd = {{"left", Halmaz_json(l.bal, be)},
                     {"right", Halmaz_json(l.jobb, be)}};
    // A step's right side is a set of columns; a split lists one FD for each of them, so A->B,C
    // goes into A->B and A->C.
    if (l.fajta == Fedes_lepes::kSzetvalaszt) {
      json egyenkent = json::array();
      for (uint32_t p : Oszlopai(l.jobb)) {
        egyenkent.push_back(Fd_json({l.bal, p}, be));
      }
      j["cover_steps"].push_back(
          {{"kind", "split"}, {"from", fd}, {"into", egyenkent}});
    } else if (l.fajta == Fedes_lepes::kFolosleges_oszlop) {
      j["cover_steps"].push_back(
          {{"kind", "extraneous"},
           {"fd", fd},
           {"attribute", be.Szoveg(be.Attributumok[l.oszlop])},
           {"closure", Halmaz_json(l.lezart, be)}});
    } else {
      // A step that is neither a split nor an extraneous attribute is written as a redundant FD,
      // so a new kind would need its own branch before this one.
      j["cover_steps"].push_back({{"kind", "redundant"},
                                  {"fd", fd},
                                  {"closure", Halmaz_json(l.lezart, be)}});
    }
  }
  // Null where the components were not looked at one by one, an empty list where they were but
  // there are none.
  j["normal_forms"] = e.komponensenkent ? json::array() : json(nullptr);
  for (size_t i = 0; i < e.komponensek.size(); ++i) {
    const Komponens_elemzes& k = e.komponensek[i];
    json c = {{"component", i + 1},
              {"attributes", Halmaz_json(k.oszlopok, be)},
              {"analysed", k.elemezve}};
    // A component left out of the analysis still gets its entry, with the same keys set to null,
    // so positions in the list go on matching the component numbers.
    if (!k.elemezve) {
      for (const char* kulcs :
           {"projection", "keys", "keys_complete", "form", "violation"}) {
        c[kulcs] = nullptr;
      }
      j["normal_forms"].push_back(std::move(c));
      continue;
    }
    c["projection"] = fdk(k.vetulet);
    c["keys"] = halmazok(k.kulcsok);
    c["keys_complete"] = k.kulcsok_teljes;
    c["form"] = formak[static_cast<int>(k.forma)];
    json v = nullptr;
    if (k.van_sertes) {
      const Sertes& s = k.sertes;
      // 2NF concerns dependencies on a part of a key, so its entry also names the key; for the
      // other forms "key" is null.
      v = {{"form", formak[static_cast<int>(s.forma)]},
           {"kind", s.mvd ? "mvd" : "fd"},
           {"left", Halmaz_json(s.bal, be)},
           {"right", Halmaz_json(s.jobb, be)},
           {"key", s.forma == Normalforma::k2NF ? Halmaz_json(s.kulcs, be)
                                                : json(nullptr)}};
    }
    c["violation"] = v;
    j["normal_forms"].push_back(std::move(c));
  }
}

// For an all-a row: the step that gave it each column's a-symbol, 0 where
// its component holds the attribute, and the step that added it.
void Tiszta_sor(const Magyarazat& m, bool van, json& j) {
  // `van` says whether there is such a row; `tiszta_sor` is read only then.
  j["all_a_row"] = van ? json(m.tiszta_sor + 1) : json(nullptr);
  json forras = nullptr;
  if (van && m.lepesekkel) {
    forras = json::array();
    // Written as they stand, without the + 1 used for rows, because 0 already has its own meaning
    // here.
    for (uint64_t k : m.adok) forras.push_back(k);
  }
  j["all_a_sources"] = forras;
  j["all_a_added"] = van && m.lepesekkel ? json(m.hozzaado) : json(nullptr);
}

void Kerdes_jsonban(const Magyarazat& m, json& j) {
  const Bemenet& be = m.be.bemenet;
  const Kerdes& k = m.kerdes;
  // An MVD or a join dependency is shown by a row, an FD by two symbols made equal. This flag
  // decides which of the two kinds of evidence is filled in below; the other stays null.
  const bool sorok = k.cel.tobbertekes || k.cel.Illesztesi();
  if (k.cel.Illesztesi()) {
    json osszetevok = json::array();
    for (const Nevlista& o : k.osszetevok) osszetevok.push_back(Nevek(o, be));
    j["goal"] = {{"kind", "jd"},
                 {"components", osszetevok},
                 {"text", be.Szoveg(k.szoveg)}};
  } else {
    j["goal"] = {{"kind", k.cel.tobbertekes ? "mvd" : "fd"},
                 {"left", Nevek(k.bal, be)},
                 {"right", Nevek(k.jobb, be)},
                 {"text", be.Szoveg(k.szoveg)}};
  }
  j["follows"] = m.kovetkezik;
  // Indexed by `k.trivialis`; the first entry is a null pointer, and kNem is tested before the
  // table is read.
  const char* trivialis[] = {nullptr, "right_within_left", "covers_all",
                             "one_component"};
  j["trivial"] = k.trivialis == Kerdes::kNem ? json(nullptr)
                                             : json(trivialis[k.trivialis]);
  // A trivial goal follows from its form alone, so there is no chase evidence to give for it, and
  // a goal that does not follow has none either.
  const bool lancolva = m.kovetkezik && k.trivialis == Kerdes::kNem;
  j["agree_sources"] =
      lancolva && !sorok && m.lepesekkel ? json(k.egyezok) : json(nullptr);
  Tiszta_sor(m, lancolva && sorok, j);
  j["counterexample_checked"] = m.ellenpelda_ellenorizve;
  Modszer(m, j);
  // The proof by Armstrong's axioms, where the goal is an FD that follows
  // from FDs alone.
  const char* szabalyok[] = {
      "given", "reflexivity",   "augmentation",      "transitivity",
      "union", "decomposition", "pseudotransitivity"};
  // Returns early, so a field that does not depend on the proof has to be set above this point.
  if (!k.bizonyitva) {
    j["proof"] = nullptr;
    return;
  }
  j["proof"] = json::array();
  for (size_t i = 0; i < k.bizonyitas.size(); ++i) {
    const Armstrong_sor& s = k.bizonyitas[i];
    j["proof"].push_back({{"line", i + 1},
                          {"fd",
                           {{"left", Halmaz_json(s.bal, be)},
                            {"right", Halmaz_json(s.jobb, be)}}},
                          {"rule", szabalyok[s.szabaly]},
                          {"from", s.honnan},
                          {"by", Halmaz_json(s.bovito, be)}});
  }
}

}  // namespace

// The closure question: X, X+ and the steps that added to it.
void Lezaras_jsonban(const Magyarazat& m, json& j) {
  const Bemenet& be = m.be.bemenet;
  const Magyarazat::Lezaras& l = m.lezaras;
  j["closure_of"] = Oszlopnevek(l.x, be);
  j["closure"] = Oszlopnevek(l.lezart, be);
  // Null where the steps were not kept; an empty list means that they were, and that nothing was
  // added to X.
  json lepesek = nullptr;
  if (l.lepesekkel) {
    lepesek = json::array();
    for (const auto& lepes : l.lepesek) {
      lepesek.push_back({{"dependency", lepes.fugges + 1},
                         {"added", Oszlopnevek(lepes.hozzaad, be)}});
    }
  }
  j["closure_steps"] = lepesek;
  // Where `sort_adhat` is false the answer is a plain closure. Otherwise the presence of steps
  // tells the chase from implication.
  j["method"] = !m.sort_adhat  ? "closure"
                : l.lepesekkel ? "chase"
                               : "implication";
}

// --normalize: the derivation, the proposal and its check.
void Javaslat_jsonban(const Magyarazat& m, json& j) {
  // `m.javaslat` is dereferenced below without a test, so it must be set before this is called.
  const Bemenet& be = m.be.bemenet;
  const Normalizalas& n = m.normalizalas;
  // Both tables are indexed by the same Normalforma value: one gives the form's name, the other
  // its lower-case word for "normalize".
  const char* formak[] = {"1NF", "2NF", "3NF", "BCNF", "4NF"};
  const char* szavak[] = {"1nf", "2nf", "3nf", "bcnf", "4nf"};
  j["normalize"] = szavak[static_cast<int>(n.forma)];
  json levezetes = json::array();
  // A step has no common "kind" field here: a reader tells the three apart by the key "group",
  // "key" or "component".
  for (const Normalizalasi_lepes& l : n.levezetes) {
    switch (l.fajta) {
      case Normalizalasi_lepes::kCsoport:
        levezetes.push_back({{"group",
                              {{"left", Halmaz_json(l.bal, be)},
                               {"right", Halmaz_json(l.jobb, be)}}}});
        break;
      case Normalizalasi_lepes::kKulcs:
        levezetes.push_back({{"key", Halmaz_json(l.elso, be)}});
        break;
      case Normalizalasi_lepes::kVagas:
        // "parts" is built with json::array on purpose. A bare brace list of two parts with two
        // names each, [A,B] and [A,C], would look like key and value pairs to the library and
        // become an object.
        levezetes.push_back(
            {{"component", Halmaz_json(l.komponens, be)},
             {"kind", l.mvd ? "mvd" : "fd"},
             {"left", Halmaz_json(l.bal, be)},
             {"right", Halmaz_json(l.jobb, be)},
             {"breaks", formak[static_cast<int>(n.forma)]},
             {"parts", json::array({Halmaz_json(l.elso, be),
                                    Halmaz_json(l.masodik, be)})}});
        break;
    }
  }
  j["derivation"] = levezetes;
  json felbontas = json::array(), elhagyott = json::array();
  for (Halmaz h : n.felbontas) felbontas.push_back(Halmaz_json(h, be));
  for (Halmaz h : n.elhagyott) elhagyott.push_back(Halmaz_json(h, be));
  j["decomposition"] = felbontas;
  j["dropped"] = elhagyott;
  json azonos = json::array();
  for (char a : n.elhagyott_azonos) azonos.push_back(a != 0);
  j["dropped_same"] = azonos;
  j["as_input"] = be.Szoveg(m.javaslat_bemenet);
  // From here on the values are those of the proposal's own chase and analysis, not the schema's.
  const Magyarazat& jav = *m.javaslat;
  j["lossless"] = jav.vesztesegmentes;
  j["step_count"] = jav.lepesszam;
  j["preservation"] = Megorzes_json(jav);
  // The analysis is written into a scratch object and just its normal forms are taken. Writing it
  // into `j` would replace the schema's keys and minimal cover with the proposal's.
  json elemzes;
  Elemzes_jsonban(jav, elemzes);
  j["normal_forms"] = elemzes["normal_forms"];
  j["checked"] = m.ellenorizve;
}

// The document of a question without a tableau of the decomposition: the
// attributes, the dependencies and the hints, then what `valasz` adds.
template <typename F>
void Tabla_nelkul(const Magyarazat& m, F valasz, const Kiiro& ir,
                  const Oldal_mondatai* mondatok) {
  const Bemenet& be = m.be.bemenet;
  json j;
  j["attributes"] = Nevek(be.Attributumok, be);
  j["reading_order"] = Olvasasi_sorrend(be);
  j["multivalued"] = m.sort_adhat;
  j["dependencies"] = json(kHelye);
  j["warnings"] = Figyelmeztetesek(m);
  j["readings"] = Olvasatok_json(m);
  j["component_names"] = Komponensnevek(be);
  // Called after the shared keys are set, so it may replace one of them, and before the dump,
  // after which `j` is no longer read.
  valasz(j);
  if (mondatok != nullptr) j["readings_text"] = mondatok->olvasatok;
  j["format"] = kJsonFormatum;
  // The indent of -1 matters: it leaves no space after a colon, which is the form Listakkal
  // searches for. The replace handler puts U+FFFD for invalid UTF-8, where the default would
  // throw.
  Listakkal(j.dump(-1, ' ', false, json::error_handler_t::replace),
            {{"dependencies", Fuggosegek_szovegkent}}, be, ir);
}

namespace {

// The analysis's sentences as the page lays them out; null pieces where
// the text report has none.
json Elemzes_szovegei(const Oldal_mondatai& o) {
  // An empty string marks a piece that the report does not have.
  const auto vagy_null = [](const std::string& s) {
    return s.empty() ? json(nullptr) : json(s);
  };
  const Sema_mondatai& s = o.sema;
  json j = {{"not_analysed", vagy_null(s.nem_elemzett)},
            {"keys", s.kulcsok_cime + s.kulcsok},
            {"key_steps_title", vagy_null(s.kulcs_lepesei_cime)},
            {"key_steps", s.kulcs_lepesei},
            {"key_tries", s.kulcs_probai},
            {"cover_steps_title", vagy_null(s.fedes_lepesei_cime)},
            {"cover_start", vagy_null(s.fedes_kezdete)},
            {"cover_steps", s.fedes_lepesei},
            {"cover_title", s.fedes_cime},
            {"cover", s.fedes},
            {"mvds_title", vagy_null(s.mvdk_cime)},
            {"mvds", s.mvdk},
            {"proposal_heading", vagy_null(o.javaslat_cime)}};
  const Komponensek_mondatai& k = o.komponensek;
  j["components_not_analysed"] = vagy_null(k.nem_elemzett);
  json komponensek = json::array();
  for (const Komponens_mondatai& c : k.komponensek) {
    // `forma_cime` is still a template, so the form's name is filled in here; an empty title gives
    // null without calling Kitolt.
    komponensek.push_back(
        {{"name", c.jel + c.egyenlo + c.halmaz},
         {"not_analysed", vagy_null(c.nem_elemzett)},
         {"projection", vagy_null(c.vetulet)},
         {"keys", vagy_null(c.kulcsok)},
         {"form", c.forma_cime.empty() ? json(nullptr)
                                       : json(Kitolt(c.forma_cime, {c.forma}))},
         {"violation", vagy_null(c.sertes)}});
  }
  j["components"] = komponensek;
  j["closing"] = k.zaras;
  return j;
}

}  // namespace

namespace {

std::vector<std::string> Sorai(const std::string& s) {
  std::vector<std::string> ki;
  // Empty lines in the middle are kept and a final newline adds none: "a\n\nb\n" gives "a", "" and
  // "b". Empty text gives no lines.
  for (size_t eleje = 0; eleje < s.size();) {
    size_t vege = s.find('\n', eleje);
    if (vege == std::string::npos) vege = s.size();
    ki.push_back(s.substr(eleje, vege - eleje));
    eleje = vege + 1;
  }
  return ki;
}

}  // namespace

Oldal_mondatai Oldal_mondatokban(const Magyarazat& m, Jeloles j) {
  const Iras& ir = Szoveges_iras(j);
  Oldal_mondatai o;
  // One sentence for each step, in the order of the steps; Jsonban later pairs them by index.
  for (const Lepes& l : m.lepesek) o.lepesek.push_back(Lepes_mondat(m, l, ir));
  for (const Olvasat* r : Olvasatok(m)) o.olvasatok.push_back(r->Szoveg());
  std::string s;
  if (m.feladat == Feladat::kVesztesegmentes) {
    Itelet(m, s, ir);
  } else if (m.feladat == Feladat::kKovetkezmeny) {
    Kerdes_valasza(m, s, ir);
    o.bizonyitas = Bizonyitas_sorai(m, ir);
    if (!o.bizonyitas.empty()) o.bizonyitas_cime = Bizonyitas_cime(ir);
  }
  const std::vector<std::string> itelet = Sorai(s);
  // The first line is the verdict and the second its reason. With a single line, or for a question
  // that wrote nothing into `s`, `indok` stays empty.
  if (itelet.size() > 1) o.indok = itelet[1];
  if (m.feladat == Feladat::kVesztesegmentes) {
    // The report's writers append to the string they are given, so `s` has to be emptied before
    // each new use, or the earlier lines would be split into the next list.
    s.clear();
    Megorzes_szovegesen(m, s, ir);
    o.megorzes = Sorai(s);
    o.illesztes = Illesztes_mondatokban(m, ir);
  }
  switch (m.feladat) {
    case Feladat::kVesztesegmentes:
      o.sema = Sema_mondatokban(m, ir);
      o.komponensek = Komponensek_mondatokban(m, ir);
      break;
    case Feladat::kNormalizalas:
      // The schema's keys and cover; the proposal's components.
      o.sema = Sema_mondatokban(m, ir);
      o.javaslat_cime = Javaslat_komponenseinek_cime(ir);
      o.javaslat_fejlec = Normalizalas_cime(m);
      s.clear();
      Levezetes(m, s, ir);
      o.levezetes = Sorai(s);
      for (Halmaz h : m.normalizalas.felbontas) {
        o.javaslat.push_back(Halmaz_nevei(h, m.be.bemenet, ir));
      }
      // The schema's sentences and the derivation do not need the proposal's check, so they are
      // made even where `javaslat` is null.
      if (m.javaslat) {
        o.komponensek = Komponensek_mondatokban(*m.javaslat, ir);
        o.ellenorzott = Javaslat_ellenorzott(m, ir);
        o.javaslat_lepesszama = Javaslat_lepesszama(m, ir);
      }
      break;
    case Feladat::kLezaras:
      s.clear();
      Lezaras_eredmenye(m, s, ir);
      // Its one line: X+.
      o.lezart = s.substr(0, s.find('\n'));
      s.clear();
      Lezaras_lepesei(m, s, ir);
      o.lezaras_lepesei = Sorai(s);
      break;
    case Feladat::kKovetkezmeny:
    case Feladat::kEkvivalencia:
      break;
  }
  return o;
}

void Jsonban(const Magyarazat& m, std::string& ki, bool kivonat,
             const Oldal_mondatai* mondatok) {
  // What `ki` held before is dropped; the pieces are then gathered in it one after the other.
  ki.clear();
  Jsonban(
      m, [&ki](std::string_view s) { ki.append(s); }, kivonat, mondatok);
}

void Jsonban(const Magyarazat& m, const Kiiro& ir, bool kivonat,
             const Oldal_mondatai* mondatok) {
  const Bemenet& be = m.be.bemenet;
  // Steps refer to dependencies by number, and the short document has an empty list of them. So
  // the short form is given up where the steps are kept.
  kivonat = kivonat && !m.lepesekkel;
  json j;
  // Questions without a tableau write their whole document through Tabla_nelkul and return. The
  // implication and lossless questions fill `j` and share the part after the switch.
  switch (m.feladat) {
    case Feladat::kLezaras:
      Tabla_nelkul(
          m,
          [&](json& d) {
            Lezaras_jsonban(m, d);
            if (mondatok != nullptr) {
              d["closure_text"] = {{"verdict", mondatok->lezart},
                                   {"lines", mondatok->lezaras_lepesei}};
            }
          },
          ir, mondatok);
      return;
    case Feladat::kNormalizalas:
      Tabla_nelkul(
          m,
          [&](json& d) {
            // The order counts: the schema's analysis comes first and its normal forms are
            // removed, then Javaslat_jsonban puts the proposal's under the same key.
            Elemzes_jsonban(m, d);
            d.erase("normal_forms");
            Javaslat_jsonban(m, d);
            if (mondatok != nullptr) {
              d["analysis_text"] = Elemzes_szovegei(*mondatok);
              d["normalize_text"] = {{"verdict", mondatok->ellenorzott},
                                     {"heading", mondatok->javaslat_fejlec},
                                     {"derivation", mondatok->levezetes},
                                     {"proposal", mondatok->javaslat},
                                     {"steps", mondatok->javaslat_lepesszama}};
            }
          },
          ir, mondatok);
      return;
    case Feladat::kKovetkezmeny:
      j = Lancolas(m, kivonat);
      Kerdes_jsonban(m, j);
      break;
    case Feladat::kEkvivalencia:
      Tabla_nelkul(
          m,
          [&](json& d) {
            d["equivalent"] = m.ekvivalens;
            // The four lists are set up beforehand, so that a direction with no entry shows as an
            // empty list and not as a missing key.
            for (const char* k : {"not_implied_by_input", "implied_by_input",
                                  "not_implied_by_other", "implied_by_other"}) {
              d[k] = json::array();
            }
            for (const Magyarazat::Ekvivalencia_resz& r : m.ekvivalencia) {
              // Each part is a full answer with an input of its own, so its text is read through
              // `vb`; `be` belongs to the outer question.
              const Magyarazat& v = *r.valasz;
              const Bemenet& vb = v.be.bemenet;
              json e = {{"dependency", vb.Szoveg(v.kerdes.szoveg)},
                        {"method", v.elmeletbol ? "implication" : "chase"}};
              if (v.kovetkezik) {
                json bizonyitas = json(nullptr);
                if (v.kerdes.bizonyitva) {
                  bizonyitas = json::array();
                  // The proof is written with the plain table, whatever notation the page's
                  // sentences use.
                  for (const std::string& s :
                       Bizonyitas_sorai(v, kSzovegesIras)) {
                    bizonyitas.push_back(s);
                  }
                }
                e["proof"] = bizonyitas;
              } else {
                // The counterexample is the two-row relation if implication decided, else the
                // final tableau of the chase; it is null if that table has no cells.
                const Tabla& t = v.elmeletbol ? v.ket_sor : v.vegso;
                e["counterexample_relation"] =
                    t.cellak.empty() ? json(nullptr) : Racs(t);
              }
              // "by_input": this input's dependencies decide it.
              d[std::string(v.kovetkezik ? "implied_by_" : "not_implied_by_") +
                (r.masike ? "input" : "other")]
                  .push_back(std::move(e));
            }
          },
          ir, mondatok);
      return;
    case Feladat::kVesztesegmentes:
      j = Lancolas(m, kivonat);
      j["components"] = kivonat ? json::array() : json(kHelye);
      j["lossless"] = m.vesztesegmentes;
      j["verdict"] = Utf8_kent(Verdikt(m.vesztesegmentes), false);
      Tiszta_sor(m, m.vesztesegmentes, j);
      j["counterexample_checked"] = m.ellenpelda_ellenorizve;
      Modszer(m, j);
      Elemzes_jsonban(m, j);
      j["preservation"] = Megorzes_json(m);
      // Lossy, with its grids: r's projections and their join.
      if (m.illesztve) {
        const Vetuletek_illesztese& v = m.illesztes;
        // Symbols as the grids write them, each in its own column.
        const auto sorai = [](const std::vector<std::vector<Kod>>& sorok,
                              const std::vector<uint32_t>& oszlopok) {
          json ki = json::array();
          for (const std::vector<Kod>& s : sorok) {
            json sor = json::array();
            for (size_t i = 0; i < s.size(); ++i) {
              sor.push_back(Szimbolum(s[i], oszlopok[i]));
            }
            ki.push_back(std::move(sor));
          }
          return ki;
        };
        json vetuletek = json::array();
        for (size_t i = 0; i < v.vetuletek.size(); ++i) {
          std::vector<uint32_t> oszlopok;
          for (Nev n : be.Felbontas[i]) {
            // The result of Index is dereferenced at once, so a component's names must all be
            // among the attributes.
            oszlopok.push_back(*Index(be.Attributumok, n));
          }
          // A component may be typed out of order or with a name twice. With the attributes A, B,
          // C, the component C,A,C gives the columns 0 and 2.
          std::sort(oszlopok.begin(), oszlopok.end());
          oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()),
                         oszlopok.end());
          vetuletek.push_back({{"component", i + 1},
                               {"columns",
                                [&] {
                                  // Names follow the columns' own order here, not the reading
                                  // order of Oszlopnevek, because each one heads the cells below
                                  // it.
                                  json n = json::array();
                                  for (uint32_t p : oszlopok) {
                                    n.push_back(be.Szoveg(be.Attributumok[p]));
                                  }
                                  return n;
                                }()},
                               {"rows", sorai(v.vetuletek[i], oszlopok)}});
        }
        // The join has a cell for every attribute, so its rows are written with the columns 0, 1,
        // 2 and so on.
        std::vector<uint32_t> mind(be.Attributumok.size());
        for (uint32_t p = 0; p < mind.size(); ++p) mind[p] = p;
        json uj = json::array();
        for (size_t r = 0; r < v.r_nelkul.size(); ++r) {
          // These are indexes into the join's rows, counted from 0, unlike the row numbers in the
          // steps.
          if (v.r_nelkul[r]) uj.push_back(r);
        }
        j["projections"] = vetuletek;
        // Where the join is not written out, its rows and the list of new ones are null, but its
        // size is still given unless `meret` is 0.
        j["join"] = {{"rows", v.kifer ? sorai(v.sorok, mind) : json(nullptr)},
                     {"not_in_r", v.kifer ? uj : json(nullptr)},
                     {"size", v.meret == 0 ? json(nullptr) : json(v.meret)}};
      } else {
        // Null keeps both keys in the document when there is nothing to join.
        j["projections"] = nullptr;
        j["join"] = nullptr;
      }
      break;
  }
  j["format"] = kJsonFormatum;
  // "steps" is null when the steps were left out, hence the test for an array. The loop stops at
  // the shorter of the two lists, so a step without a sentence simply gets none.
  if (mondatok != nullptr && j["steps"].is_array()) {
    json& lepesek = j["steps"];
    for (size_t i = 0; i < lepesek.size() && i < mondatok->lepesek.size();
         ++i) {
      lepesek[i]["sentence"] = mondatok->lepesek[i];
    }
  }
  if (mondatok != nullptr) {
    // The sentences come from Oldal_mondatokban and must have been made from this same `m`, or
    // they would speak of another answer.
    j["reason_text"] = mondatok->indok;
    j["readings_text"] = mondatok->olvasatok;
    if (m.feladat == Feladat::kKovetkezmeny) {
      j["proof_text"] = {{"title", mondatok->bizonyitas_cime},
                         {"lines", mondatok->bizonyitas}};
    }
  }
  if (mondatok != nullptr && m.feladat == Feladat::kVesztesegmentes) {
    j["analysis_text"] = Elemzes_szovegei(*mondatok);
    j["preservation_text"] = mondatok->megorzes;
    if (m.illesztve) {
      j["join_text"] = {{"intro", mondatok->illesztes.bevezeto},
                        {"projections", mondatok->illesztes.vetuletek},
                        {"join", mondatok->illesztes.illesztes}};
    }
  }
  if (kivonat) {
    // The short document holds no placeholders, so no lists are named; Listakkal still hands on
    // the text and adds the final newline.
    Listakkal(j.dump(-1, ' ', false, json::error_handler_t::replace), {}, be,
              ir);
    return;
  }
  // An implication question has no placeholder under "components", and Listakkal then skips that
  // list. Both questions can therefore share this call.
  Listakkal(j.dump(-1, ' ', false, json::error_handler_t::replace),
            {{"dependencies", Fuggosegek_szovegkent},
             {"components", Komponensek_szovegkent}},
            be, ir);
}
