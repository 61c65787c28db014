"use strict";
// The catalogue's table, sorted by a heading's button and kept to the rows
// whose name or special note holds each word of the search and whose hull the
// chosen race builds; the card of the chosen row beside it. Without this script the page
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
    const folded = (text) =>
        text.normalize("NFKD").replace(/\p{M}/gu, "").toLowerCase().replace(/\u03c2/g, "\u03c3");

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

    // The search's words as Hullfinder reads them: a phrase in double quotes
    // whole (an unclosed one runs to the end), the rest split at blanks;
    // each must stand in the name or the special note.
    const wordsOf = (text) => {
        const words = [];
        let word = "";
        const endWord = () => {
            if (word !== "") {
                words.push(folded(word));
                word = "";
            }
        };
        for (let i = 0; i < text.length; ++i) {
            if (text[i] === '"') {
                endWord();
                const close = text.indexOf('"', i + 1);
                const end = close < 0 ? text.length : close;
                const phrase = text.slice(i + 1, end).trim().replace(/\s+/g, " ");
                if (phrase !== "") {
                    words.push(folded(phrase));
                }
                i = end;
            } else if (/\s/.test(text[i])) {
                endWord();
            } else {
                word += text[i];
            }
        }
        endWord();
        return words;
    };

    const filter = () => {
        const words = wordsOf(search.value);
        const chosenRace = race.value;
        let kept = 0;
        for (const row of rows) {
            const keeps =
                (chosenRace === "" || row.dataset.races.split(" ").includes(chosenRace)) &&
                words.every((word) => row.dataset.name.includes(word) || row.dataset.note.includes(word));
            row.hidden = !keeps;
            const card = cards.get(row.dataset.card);
            if (card) {
                card.classList.toggle("off", !keeps);
            }
            kept += keeps ? 1 : 0;
        }
        count.textContent = `${kept} of ${rows.length} hulls`;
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
