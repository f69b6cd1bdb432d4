// The input's editor: CodeMirror 6 with line numbers, undo, search, and
// marks on the refused line, the step's dependency and the lines a hint
// names. Its host element stands in for the text box it replaced: it has a
// `value`, a `readOnly`, a `scrollTop`, and an 'input' event for each edit
// made by the user (not for a `value` set by the page).
import {Compartment, EditorState, RangeSet, StateEffect, StateField} from '@codemirror/state';
import {Decoration, EditorView, GutterMarker, drawSelection, gutterLineClass,
        highlightActiveLine, keymap, lineNumbers} from '@codemirror/view';
import {defaultKeymap, history, historyKeymap} from '@codemirror/commands';
import {highlightSelectionMatches, search, searchKeymap} from '@codemirror/search';

// {hibas, lepes, tippek}: the refused lines, the step's line, hinted lines.
const jelolEffekt = StateEffect.define();

class Jel extends GutterMarker {
  constructor(osztaly) {
    super();
    this.elementClass = osztaly;
  }
}
const JELEK = {hibas: new Jel('hibas-sor'), lepes: new Jel('lepes-sor'),
               tipp: new Jel('tipp-sor')};
const SOROK = {hibas: Decoration.line({class: 'cm-hibas'}),
               lepes: Decoration.line({class: 'cm-lepes'}),
               tipp: Decoration.line({class: 'cm-tipp'})};

function jelekbol(doc, jelolt, tabla) {
  const sorok = new Map();
  for (const n of jelolt.tippek || []) sorok.set(n, 'tipp');
  if (jelolt.lepes) sorok.set(jelolt.lepes, 'lepes');
  for (const n of jelolt.hibas || []) sorok.set(n, 'hibas');
  const lista = [...sorok].filter(([n]) => n >= 1 && n <= doc.lines)
      .sort((a, b) => a[0] - b[0])
      .map(([n, mi]) => tabla[mi].range(doc.line(n).from));
  return RangeSet.of(lista);
}

// The marks as they were last set, kept across edits until set again.
const jelolt = StateField.define({
  create: () => ({hibas: [], lepes: 0, tippek: []}),
  update(ertek, tr) {
    for (const e of tr.effects) if (e.is(jelolEffekt)) return e.value;
    return ertek;
  },
});
const sorJelek = EditorView.decorations.compute([jelolt, 'doc'],
    (s) => jelekbol(s.doc, s.field(jelolt), SOROK));
const szamJelek = gutterLineClass.compute([jelolt, 'doc'],
    (s) => jelekbol(s.doc, s.field(jelolt), JELEK));

// `tulNagy(n)`: whether a text of n characters is too large to edit;
// `atveszi(szoveg)`: the page takes such a text in place of the edit, after
// `elobb()`, which says that it will.
export function letrehoz(host, {cimke, tulNagy, atveszi, elobb}) {
  const csakOlvas = new Compartment();
  const szavak = new Compartment();  // the editor's own words, translated
  // The content's label and its invalid mark, which CodeMirror keeps.
  const jellemzok = new Compartment();
  const attr = {'aria-label': cimke};
  const jellemez = () => view.dispatch({effects: jellemzok.reconfigure(
      EditorView.contentAttributes.of({...attr}))});
  let atallit = false;  // a change made by the page, not by the user
  // The page says it is busy first, and takes the text once that is on
  // screen: a large text takes a while.
  const atad = (szoveg) => {
    if (elobb) elobb();
    requestAnimationFrame(() => setTimeout(() => atveszi(szoveg())));
  };
  const view = new EditorView({
    parent: host,
    state: EditorState.create({
      doc: '',
      extensions: [
        lineNumbers(), szamJelek, sorJelek, jelolt, history(), drawSelection(),
        highlightActiveLine(), search({top: true}), highlightSelectionMatches(),
        keymap.of([...defaultKeymap, ...historyKeymap, ...searchKeymap]),
        csakOlvas.of(EditorState.readOnly.of(false)),
        szavak.of([]),
        jellemzok.of(EditorView.contentAttributes.of({...attr})),
        EditorView.contentAttributes.of({spellcheck: 'false', autocorrect: 'off',
                                         autocapitalize: 'off', tabindex: '0'}),
        EditorView.updateListener.of((u) => {
          if (u.docChanged && !atallit) {
            host.dispatchEvent(new Event('input', {bubbles: true}));
          }
        }),
        // An edit by the user (typed, pasted, dropped) that would make the
        // text too large to edit goes to the page instead, whole.
        EditorState.transactionFilter.of((tr) => {
          if (!tr.docChanged || !tr.isUserEvent('input') || !tulNagy ||
              !tulNagy(tr.newDoc.length)) {
            return tr;
          }
          const uj = tr.newDoc;
          atad(() => uj.toString());
          return [];
        }),
        // A paste that large is taken before the editor splits it into
        // lines, which would cost more than reading it.
        EditorView.domEventHandlers({
          paste(e, v) {
            // With its line ends as the editor would make them.
            const s = e.clipboardData &&
                      e.clipboardData.getData('text/plain').replace(/\r\n?/g, '\n');
            const {from, to} = v.state.selection.main;
            if (!s || v.state.readOnly || !tulNagy ||
                !tulNagy(v.state.doc.length - (to - from) + s.length)) {
              return false;
            }
            e.preventDefault();
            atad(() => v.state.sliceDoc(0, from) + s + v.state.sliceDoc(to));
            return true;
          },
        }),
      ],
    }),
  });
  Object.defineProperties(host, {
    value: {
      get: () => view.state.doc.toString(),
      set: (s) => {
        atallit = true;
        view.dispatch({changes: {from: 0, to: view.state.doc.length, insert: s},
                       selection: {anchor: 0}});
        atallit = false;
      },
    },
    readOnly: {
      get: () => view.state.readOnly,
      set: (b) => view.dispatch({effects: csakOlvas.reconfigure(
          EditorState.readOnly.of(Boolean(b)))}),
    },
    scrollTop: {
      get: () => view.scrollDOM.scrollTop,
      set: (n) => { view.scrollDOM.scrollTop = n; },
    },
  });
  return {
    view,
    // Marks the lines: {hibas, lepes, tippek}.
    jelol: (j) => view.dispatch({effects: jelolEffekt.of(j)}),
    // Brings line n into view, without moving the cursor or the page.
    mutasd: (n) => {
      if (n < 1 || n > view.state.doc.lines) return;
      view.dispatch({effects: EditorView.scrollIntoView(view.state.doc.line(n).from,
                                                        {y: 'nearest'})});
    },
    // The label, and the editor's own words ({English: translation}).
    nyelv: (s, forditas) => {
      attr['aria-label'] = s;
      jellemez();
      view.dispatch({effects: szavak.reconfigure(EditorState.phrases.of(forditas))});
    },
    ervenytelen: (b) => {
      if (b === ('aria-invalid' in attr)) return;
      if (b) attr['aria-invalid'] = 'true';
      else delete attr['aria-invalid'];
      jellemez();
    },
  };
}
