"use strict";
// The catalogue's table, sorted by a heading's button and kept to the rows
// the search keeps, as Hullfinder's does, and whose hull the chosen race
// builds; the card of the chosen row beside it. Without this script the page
// shows the whole table and every card in order.
(() => {
    const root = document.documentElement;
    const table = document.getElementById("hulls");
    const body = table.tBodies[0];
    const rows = Array.from(body.rows);
    const headings = Array.from(table.tHead.rows[0].cells);
    const search = document.getElementById("search");
    const race = document.getElementById("race");
    const count = document.getElementById("count");
    const cards = new Map(Array.from(document.querySelectorAll(".card"), (card) => [card.id, card]));
    const rowOf = new Map(rows.map((row) => [row.dataset.card, row]));
    let current = null;

    // As Hullfinder folds its search: compatibility decomposition, marks
    // dropped, letter case folded. The rows hold their texts folded already.
    // Hullfinder looks at the marks one UTF-16 unit at a time, so it keeps
    // those beyond the first plane (two units each).
    const folded = (text) =>
        text.normalize("NFKD").replace(/\p{M}/gu, (mark) => (mark.length === 1 ? "" : mark))
            .toLowerCase().replace(/\u03c2/g, "\u03c3");

    const show = (id) => {
        current = cards.has(id) ? id : null;
        for (const [cardId, card] of cards) {
            card.classList.toggle("shown", cardId === current);
        }
        for (const row of rows) {
            row.classList.toggle("current", row.dataset.card === current);
        }
    };

    // The chosen hull stays while its row is on show; else the first row on show.
    const showFirstIfHidden = () => {
        const row = rowOf.get(current);
        if (!row || row.hidden) {
            const first = rows.find((candidate) => !candidate.hidden);
            show(first ? first.dataset.card : null);
        }
    };

    // The search as Hullfinder reads it: a phrase in double quotes whole (an
    // unclosed one runs to the end), the rest split at blanks, a comparison
    // joined to what stands on either side of it. A part is a condition on a
    // column with numbers (`cargo>=200`, `tech 3-6`), a bare number or range
    // for the hull, or a word the name or the special note must hold; a part
    // with < > = that cannot be read is said beneath the field, never a word.
    // The page gives the names the conditions know (data-columns: each name,
    // folded without blanks and dots, to its place in a row's data-figures).
    const columnOf = new Map(Object.entries(JSON.parse(search.dataset.columns)));
    const figuresOf = new Map(rows.map((row) => [row, row.dataset.figures.split(" ")
        .map((figure) => (figure === "-" ? null : Number(figure)))]));
    const hullColumn = 0; // the first column with numbers
    const unread = document.getElementById("unread");

    // Blanks as Qt's QChar::isSpace has them.
    const blank = /^[\t-\r \x85\p{Z}]$/u;
    const simplified = (text) =>
        text.replace(/[\t-\r \x85\p{Z}]+/gu, " ").replace(/^ /, "").replace(/ $/, "");
    const isOperator = (c) => c === "<" || c === ">" || c === "=";
    const quoted = (text) => `\u201c${text}\u201d`;
    const columnNamed = (name) => {
        const key = folded(name).replace(/[ .]/g, "");
        return key !== "" && columnOf.has(key) ? columnOf.get(key) : null;
    };
    // A number beyond what a double holds, or too small for one but not
    // zero, is none, as for Qt's toDouble.
    const numberOf = (text) => {
        const value = /^-?[0-9]+(\.[0-9]+)?$/.test(text) ? Number(text) : NaN;
        const lost = !Number.isFinite(value) || (value === 0 && /[1-9]/.test(text));
        return lost ? null : value;
    };
    // "3-6", "3..6" or "3–6", either end first.
    const rangeOf = (text) => {
        const number = "(-?[0-9]+(?:\\.[0-9]+)?)";
        const match = new RegExp(`^${number}(?:-|\\.\\.|\u2013)${number}$`).exec(text);
        const ends = match ? [numberOf(match[1]), numberOf(match[2])] : [null];
        return ends.includes(null) ? null : [Math.min(...ends), Math.max(...ends)];
    };
    const between = (column, low, high) =>
        ({ column, low, high, lowIncluded: true, highIncluded: true });
    const valueCondition = (column, text) => {
        const number = numberOf(text);
        const range = number === null ? rangeOf(text) : [number, number];
        return range ? between(column, ...range) : null;
    };

    const partsOf = (text) => {
        const parts = [];
        let current = "";
        const endWord = () => {
            if (current !== "") {
                parts.push({ text: current, phrase: false });
                current = "";
            }
        };
        for (let i = 0; i < text.length; ++i) {
            if (text[i] === '"') {
                endWord();
                const close = text.indexOf('"', i + 1);
                const end = close < 0 ? text.length : close;
                const phrase = simplified(text.slice(i + 1, end));
                if (phrase !== "") {
                    parts.push({ text: phrase, phrase: true });
                }
                i = end;
            } else if (blank.test(text[i])) {
                endWord();
            } else {
                current += text[i];
            }
        }
        endWord();
        const joined = [];
        for (const part of parts) {
            const last = joined[joined.length - 1];
            if (last && !last.phrase && !part.phrase &&
                (isOperator(last.text[last.text.length - 1]) || isOperator(part.text[0]))) {
                last.text += part.text;
            } else {
                joined.push(part);
            }
        }
        return joined;
    };

    const readComparison = (part, query) => {
        const at = part.search(/[<>=]/);
        const name = part.slice(0, at);
        const valueAt = part[at + 1] === "=" && part[at] !== "=" ? at + 2 : at + 1;
        const comparison = part.slice(at, valueAt);
        const value = part.slice(valueAt);
        const problem = (why) => query.problems.push(`${quoted(part)}: ${why}`);
        const column = columnNamed(name);
        if (name === "") {
            problem(`no column before ${quoted(comparison)}`);
        } else if (column === null) {
            problem(`no column with numbers is called ${quoted(name)}`);
        } else if (value === "") {
            problem(`no number after ${quoted(comparison)}`);
        } else if (isOperator(value[0])) {
            problem(`${quoted(comparison + value[0])} is not a comparison; use <, <=, >, >= or =`);
        } else if (rangeOf(value)) {
            if (comparison === "=") {
                query.conditions.push(between(column, ...rangeOf(value)));
            } else {
                problem("a range goes after \u201c=\u201d or a blank, not after " +
                        quoted(comparison));
            }
        } else if (numberOf(value) === null) {
            problem(`${quoted(value)} is not a number`);
        } else {
            const number = numberOf(value);
            const condition = between(column, null, null);
            if (comparison === "=") {
                condition.low = condition.high = number;
            } else if (comparison[0] === "<") {
                condition.high = number;
                condition.highIncluded = comparison.length === 2;
            } else {
                condition.low = number;
                condition.lowIncluded = comparison.length === 2;
            }
            query.conditions.push(condition);
        }
    };

    const readSearch = (text) => {
        const query = { words: [], conditions: [], problems: [] };
        const parts = partsOf(text);
        for (let i = 0; i < parts.length; ++i) {
            const part = parts[i];
            if (part.phrase) {
                query.words.push(folded(part.text));
                continue;
            }
            if (/[<>=]/.test(part.text)) {
                readComparison(part.text, query);
                continue;
            }
            const hull = valueCondition(hullColumn, part.text);
            if (hull) {
                query.conditions.push(hull);
                continue;
            }
            // "tech 3-6": a column's name, then its number or range.
            const column = columnNamed(part.text);
            const next = parts[i + 1];
            const condition =
                column !== null && next && !next.phrase ? valueCondition(column, next.text) : null;
            if (condition) {
                query.conditions.push(condition);
                ++i;
                continue;
            }
            query.words.push(folded(part.text));
        }
        return query;
    };

    // A row without a figure in the condition's column holds none on it.
    const holds = (condition, figures) => {
        const value = figures[condition.column];
        const { low, high } = condition;
        return value !== null &&
            (low === null || (condition.lowIncluded ? value >= low : value > low)) &&
            (high === null || (condition.highIncluded ? value <= high : value < high));
    };

    const filter = () => {
        const query = readSearch(search.value);
        const chosenRace = race.value;
        let kept = 0;
        for (const row of rows) {
            const figures = figuresOf.get(row);
            const keeps =
                (chosenRace === "" || row.dataset.races.split(" ").includes(chosenRace)) &&
                query.words.every((word) =>
                    row.dataset.name.includes(word) || row.dataset.note.includes(word)) &&
                query.conditions.every((condition) => holds(condition, figures));
            row.hidden = !keeps;
            const card = cards.get(row.dataset.card);
            if (card) {
                card.classList.toggle("off", !keeps);
            }
            kept += keeps ? 1 : 0;
        }
        count.textContent = `${kept} of ${rows.length} hulls`;
        const understood = query.problems.length === 0;
        unread.textContent = understood ? "" : `Not understood: ${query.problems.join("; ")}`;
        search.setAttribute("aria-invalid", understood ? "false" : "true");
        showFirstIfHidden();
    };

    // Numbers sort as numbers, texts by their folded form; rows of equal
    // value stand in hull order, either way round.
    const sortBy = (column, descending) => {
        const numeric = headings[column].dataset.kind === "number";
        const keyOf = (row) => {
            const cell = row.cells[column];
            const key = cell.dataset.sort !== undefined ? cell.dataset.sort : cell.textContent;
            return numeric ? Number(key) : key;
        };
        const keyed = rows.map((row) => ({ key: keyOf(row), hull: Number(row.dataset.hull), row }));
        keyed.sort((a, b) => {
            const order = a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
            return (descending ? -order : order) || a.hull - b.hull;
        });
        rows.splice(0, rows.length, ...keyed.map((entry) => entry.row));
        body.append(...rows);
        headings.forEach((heading, index) => {
            const mark = heading.querySelector(".mark");
            if (index === column) {
                heading.setAttribute("aria-sort", descending ? "descending" : "ascending");
                mark.textContent = descending ? " \u25bc" : " \u25b2";
            } else {
                heading.removeAttribute("aria-sort");
                mark.textContent = "";
            }
        });
    };

    headings.forEach((heading, index) => {
        const button = document.createElement("button");
        button.type = "button";
        button.append(...heading.childNodes);
        const mark = document.createElement("span");
        mark.className = "mark";
        mark.setAttribute("aria-hidden", "true");
        const sorted = heading.getAttribute("aria-sort");
        if (sorted) {
            mark.textContent = sorted === "descending" ? " \u25bc" : " \u25b2";
        }
        button.append(mark);
        heading.replaceChildren(button);
        button.addEventListener("click", () => {
            sortBy(index, heading.getAttribute("aria-sort") === "ascending");
        });
    });

    // A row chosen by a click anywhere on it, or by its link from the
    // keyboard: its card shows, and the address names it for a post to link.
    body.addEventListener("click", (event) => {
        const row = event.target.closest("tr");
        if (!row || !cards.has(row.dataset.card)) {
            return;
        }
        event.preventDefault();
        history.replaceState(null, "", `#${row.dataset.card}`);
        show(row.dataset.card);
        bringIntoView(row.dataset.card);
    });

    // The card beside the table stays in view, so its row is brought into
    // view; a card below the table is brought into view itself.
    const bringIntoView = (id) => {
        const beside = getComputedStyle(root.querySelector("main")).gridTemplateColumns.includes(" ");
        (beside ? rowOf.get(id) : cards.get(id)).scrollIntoView({ block: "nearest" });
    };

    const showAddressed = () => {
        let id = location.hash.slice(1);
        try {
            id = decodeURIComponent(id);
        } catch {
            // Not an address this page made: left as it is, it names no card.
        }
        if (cards.has(id)) {
            show(id);
            bringIntoView(id);
            return true;
        }
        return false;
    };
    window.addEventListener("hashchange", showAddressed);

    search.addEventListener("input", filter);
    race.addEventListener("change", filter);
    root.classList.add("scripted");
    document.getElementById("controls").hidden = false;
    filter();
    if (!showAddressed()) {
        showFirstIfHidden();
    }
    performance.mark("hulls-ready");
})();
