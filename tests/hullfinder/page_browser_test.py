#!/usr/bin/env python3
"""Hullfinder's web page read in a real browser, headless Chromium.

    page_browser_test.py browser HULLFINDER WRITE_PAGE_GAME SEARCH_CASES
    page_browser_test.py axe HULLFINDER WRITE_PAGE_GAME AXE_JS

The test game (the tricky and markup names) is written into a folder whose
own name is markup too; Hullfinder --html --no-date writes its page there,
with no display; Chromium opens it from a file: address with the network cut
off. `browser` reads the table, sorts it from the keyboard, searches it,
chooses a race, follows a card's link, prints it, opens it again without
script, and finds no request that left the page and no script run from a
name; it types each search of SEARCH_CASES (search_cases.tsv, which the
window's test reads too) and finds the hulls and the line it says. `axe` runs axe-core's WCAG 2 A and AA rules on it. Exit status 77 (a
skip) when Chromium, its driver or Selenium is missing.
"""

import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.chromium.remote_connection import ChromiumRemoteConnection
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("SKIP: Selenium for Python is missing (Debian: python3-selenium)")
    sys.exit(SKIP)

HEADINGS = ["Hull", "Name", "Mass", "Cargo", "Fuel", "Engines", "Tech", "Crew", "Cost",
            "Duranium", "Tritanium", "Molybdenum", "Beams", "Tubes", "Bays", "Cloak",
            "Special", "Builders"]
FOLDER_NAME = '<b>game & "co"'

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL: " + what)


def find_program(setting, names):
    given = os.environ.get(setting)
    if given:
        return given
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    return None


def write_page(hullfinder, write_game, scratch):
    game = os.path.join(scratch, FOLDER_NAME)
    os.mkdir(game)
    subprocess.run([write_game, game], check=True)
    page = os.path.join(scratch, "hulls.html")
    # No display at all: the page needs none.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    with open(page, "wb") as out:
        run = subprocess.run([hullfinder, "--html", "--no-date", game], stdout=out,
                             stderr=subprocess.PIPE, env=env, timeout=120)
    if run.returncode != 0:
        print("Hullfinder --html failed: " + run.stderr.decode(errors="replace"))
        sys.exit(1)
    return page


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_until(ready, process, what):
    for _ in range(600):
        if process.poll() is not None:
            print("%s ended with status %d" % (what, process.returncode))
            sys.exit(1)
        if ready():
            return
        time.sleep(0.1)
    print("%s did not come up within a minute" % what)
    sys.exit(1)


def listening(port):
    try:
        socket.create_connection(("127.0.0.1", port), 0.2).close()
        return True
    except OSError:
        return False


class AttachedChromium(webdriver.Remote):
    """A session of a driver attached to a Chromium this test started itself.

    Both are reached by the address 127.0.0.1, never by the name localhost,
    which a machine without /etc/hosts (a fresh root, a container) does not
    resolve; the driver's own start of Chromium would talk to it by that
    name."""

    def __init__(self, address, options, processes):
        super().__init__(command_executor=ChromiumRemoteConnection(
            address, vendor_prefix="goog", browser_name="chrome"), options=options)
        self.processes = processes

    def execute_cdp_cmd(self, cmd, params):
        return self.execute("executeCdpCommand", {"cmd": cmd, "params": params})["value"]

    def quit(self):
        try:
            super().quit()
        finally:
            for process in self.processes:
                end_process_group(process)


def group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except ProcessLookupError:
        return False


def end_process_group(process):
    """Ends a process started in a session of its own, and every process it
    started: Chromium's helpers go on writing into the profile for a moment
    after the browser itself has gone, and the profile is removed next."""
    for sign in (signal.SIGTERM, signal.SIGKILL):
        if group_alive(process.pid):
            os.killpg(process.pid, sign)
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            continue
        for _ in range(100):
            if not group_alive(process.pid):
                return
            time.sleep(0.1)


def start_browser(scratch, script=True):
    chromium = find_program("SHIPCARD_CHROMIUM", ["chromium", "chromium-browser"])
    driver_path = find_program("SHIPCARD_CHROMEDRIVER", ["chromedriver"])
    if not chromium or not driver_path:
        print("SKIP: Chromium or its driver is missing (Debian: chromium, chromium-driver)")
        sys.exit(SKIP)
    profile = tempfile.mkdtemp(dir=scratch)
    if not script:
        # What the driver's "prefs" would write into the new profile.
        os.mkdir(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
            json.dump({"profile": {"managed_default_content_settings": {"javascript": 2}}},
                      prefs)
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update",
             "--disable-sync", "--window-size=1366,768",
             # A small /dev/shm in a container must not end the browser.
             "--disable-dev-shm-usage",
             # No name resolves: nothing can leave the machine.
             "--host-resolver-rules=MAP * ~NOTFOUND",
             "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
             "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    logs = open(os.path.join(scratch, "browser.log"), "ab")
    browser = subprocess.Popen([chromium] + flags + ["about:blank"], stdin=subprocess.DEVNULL,
                               stdout=logs, stderr=logs, start_new_session=True)
    # Chromium writes the port it took into its profile.
    active_port = os.path.join(profile, "DevToolsActivePort")
    wait_until(lambda: os.path.exists(active_port) and os.path.getsize(active_port) > 0,
               browser, "Chromium")
    with open(active_port) as written:
        browser_port = int(written.readline())
    driver_port = free_port()
    driver_process = subprocess.Popen(
        [driver_path, "--port=%d" % driver_port, "--allowed-ips=127.0.0.1"],
        stdin=subprocess.DEVNULL, stdout=logs, stderr=logs, start_new_session=True)
    wait_until(lambda: listening(driver_port), driver_process, "ChromeDriver")
    options = webdriver.ChromeOptions()
    options.add_experimental_option("debuggerAddress", "127.0.0.1:%d" % browser_port)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    driver = AttachedChromium("http://127.0.0.1:%d" % driver_port, options,
                              [driver_process, browser])
    driver.execute_cdp_cmd("Network.enable", {})
    driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
    # Before the page's own script: anything that would run from a name
    # calls one of these, and anything the page's policy stops is counted.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        window.ranFromNames = [];
        for (const name of ["alert", "confirm", "prompt"]) {
            window[name] = (text) => { window.ranFromNames.push(name + ": " + text); };
        }
        window.stopped = [];
        document.addEventListener("securitypolicyviolation",
            (event) => window.stopped.push(event.violatedDirective + " " + event.blockedURI));
    """})
    return driver


def requests_made(driver):
    urls = []
    for entry in driver.get_log("performance"):
        message = json.loads(entry["message"])["message"]
        if message.get("method") == "Network.requestWillBeSent":
            urls.append(message["params"]["request"]["url"])
    return urls


def rows_on_show(driver):
    return driver.execute_script("""
        return Array.from(document.querySelectorAll("#hulls tbody tr"))
            .filter((row) => !row.hidden)
            .map((row) => Array.from(row.cells, (cell) => cell.textContent));""")


def hulls_on_show(driver):
    return [int(row[0]) for row in rows_on_show(driver)]


def heading_button(driver, heading):
    return driver.find_elements(By.CSS_SELECTOR, "#hulls thead th button")[HEADINGS.index(heading)]


def sort_from_keyboard(driver, heading, key):
    button = heading_button(driver, heading)
    driver.execute_script("arguments[0].focus();", button)
    webdriver.ActionChains(driver).send_keys(key).perform()


def aria_sort(driver):
    return driver.execute_script("""
        return Array.from(document.querySelectorAll("#hulls thead th"))
            .map((th) => th.getAttribute("aria-sort"));""")


def search_for(driver, text):
    field = driver.find_element(By.ID, "search")
    field.clear()
    field.send_keys(text)
    return hulls_on_show(driver), driver.find_element(By.ID, "count").text


def shown_cards(driver):
    return [card.get_attribute("id") for card in driver.find_elements(By.CSS_SELECTOR, ".card")
            if card.is_displayed()]


def open_page(driver, page, fragment=""):
    driver.get("file://" + page + fragment)
    WebDriverWait(driver, 30).until(
        lambda d: d.execute_script("return document.readyState") == "complete")


def check_scripted(driver, page):
    requests_made(driver)  # the browser's own start page, before the page
    open_page(driver, page, "#hull-47")
    ready = driver.execute_script("""
        const mark = performance.getEntriesByName("hulls-ready")[0];
        const navigation = performance.getEntriesByType("navigation")[0];
        return mark ? [mark.startTime, navigation.domContentLoadedEventEnd,
                       navigation.loadEventEnd] : null;""")
    check(ready is not None, "the page's script ran")
    if ready is None:
        return
    print("table ready %.1f ms after the navigation began (DOM content loaded %.1f ms, "
          "load %.1f ms)" % tuple(ready))
    check(driver.execute_script("return document.characterSet") == "UTF-8", "read as UTF-8")
    check(driver.title == "Hulls of " + FOLDER_NAME, "title: " + driver.title)
    check(driver.find_element(By.TAG_NAME, "h1").text == "Hulls of " + FOLDER_NAME,
          "the folder's name as text in the heading")

    # Followed from a post: that hull's card on show, alone, and its row current.
    check(shown_cards(driver) == ["hull-47"], "#hull-47 shows its card: %s" % shown_cards(driver))
    check(driver.execute_script(
        "return document.querySelector('tr.current').dataset.hull") == "47", "row 47 current")

    rows = rows_on_show(driver)
    check(len(rows) == 105, "105 rows: %d" % len(rows))
    check([button.accessible_name for button in
           driver.find_elements(By.CSS_SELECTOR, "#hulls thead th button")] == HEADINGS,
          "the headings, whole for screen readers")
    check(rows[2][:4] == ['3', '"Q" START, X', '6003', '7003'], "row 3: %s" % rows[2][:4])
    check(rows[8][1] == "CAF\u00c9 \u20ac \u0153", "a Windows-1252 name: %r" % rows[8][1])
    check(rows[12][1] == "NUL IN", "a NUL inside a name, a blank: %r" % rows[12][1])
    check(rows[20][1] == "<img src=x onerror=alert(1)>", "a markup name: %r" % rows[20][1])
    check(rows[21][1] == "</script>", "</script> as a name: %r" % rows[21][1])
    check(rows[22][1] == "<!-- &amp; \u0001", "a comment and a control: %r" % rows[22][1])
    check(rows[60][17] == "<b>Vask</b>", "a markup race name as a builder: %r" % rows[60][17])
    check(driver.execute_script("return document.querySelectorAll('img[src=\"x\"], b, i').length")
          == 0, "no element made of a name")
    check(aria_sort(driver)[0] == "ascending", "sorted by hull at first")

    # Sorted from the keyboard: Enter on Mass's button, then Space for the
    # other way round; figures sort as numbers (6001 ... 6105).
    sort_from_keyboard(driver, "Mass", Keys.ENTER)
    check(hulls_on_show(driver)[:3] == [1, 2, 3], "mass ascending")
    states = aria_sort(driver)
    check(states[2] == "ascending" and states.count(None) == 17,
          "aria-sort on Mass alone: %s" % states)
    sort_from_keyboard(driver, "Mass", Keys.SPACE)
    check(hulls_on_show(driver)[:3] == [105, 104, 103], "mass descending")
    check(aria_sort(driver)[2] == "descending", "aria-sort descending")
    # Names by their folded text, character by character: '"' < '0' < '1'
    # < '3' < '<' (then '!' < '/' < 'i') < '=' < '_' < 'a' < 'c' < 'g'
    # (hull 88's corrected name, GUARDIAN) < 'h' ("hull 1" < "hull 100").
    sort_from_keyboard(driver, "Name", Keys.ENTER)
    check(hulls_on_show(driver)[:14] == [3, 5, 6, 8, 23, 22, 21, 4, 12, 11, 9, 88, 1, 100],
          "names ascending: %s" % hulls_on_show(driver)[:14])
    # ... and the other way round: TRUE, TOPAZ (hull 65's), SAY "HI".
    sort_from_keyboard(driver, "Name", Keys.SPACE)
    check(hulls_on_show(driver)[:3] == [7, 65, 10],
          "names descending: %s" % hulls_on_show(driver)[:3])
    check(aria_sort(driver)[1] == "descending" and aria_sort(driver)[2] is None,
          "aria-sort moved to Name")
    # By the mouse: tech level n % 10 + 1, equal levels in hull order
    # either way round.
    heading_button(driver, "Tech").click()
    check(hulls_on_show(driver)[:3] == [10, 20, 30], "tech ascending: %s" % hulls_on_show(driver)[:3])
    heading_button(driver, "Tech").click()
    check(hulls_on_show(driver)[:3] == [9, 19, 29], "tech descending: %s" % hulls_on_show(driver)[:3])
    check(aria_sort(driver)[6] == "descending", "aria-sort on Tech")
    sort_from_keyboard(driver, "Hull", Keys.ENTER)
    check(hulls_on_show(driver)[:3] == [1, 2, 3], "back in hull order")

    # The search: names and notes, whatever the letter case and accents; a
    # phrase in quotes whole, every word elsewhere.
    hulls, count = search_for(driver, '"hull 1"')
    check(hulls == [1] + list(range(15, 20)) + list(range(100, 106)),
          "hull 1: HULL 1, 15-19, 100-105: %s" % hulls)
    check(count == "12 of 105 hulls", "count: " + count)
    hulls, count = search_for(driver, "  cafe ")
    check(hulls == [9], "cafe finds CAF\u00c9: %s" % hulls)
    hulls, _ = search_for(driver, "BIO-SCANNER")
    check(hulls == [9, 84, 96], "a note's words: %s" % hulls)
    hulls, _ = search_for(driver, "scanner  ram BIO")
    check(hulls == [96], "every word, in any order: %s" % hulls)
    hulls, count = search_for(driver, '"scanner ram"')
    check(hulls == [] and count == "0 of 105 hulls", "a phrase whole: %s" % hulls)
    hulls, _ = search_for(driver, "BIO-SCANNER")
    check(shown_cards(driver) == ["hull-9"], "the first row on show has its card")

    # Printing: the table, then each card on show in a block of its own.
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    check(shown_cards(driver) == ["hull-9", "hull-84", "hull-96"],
          "printed: the cards of the rows on show: %s" % shown_cards(driver))
    check(driver.execute_script("""
        return Array.from(document.querySelectorAll(".card"))
            .every((card) => getComputedStyle(card).breakInside === "avoid")
            && getComputedStyle(document.getElementById("cards")).breakBefore === "page"
            && getComputedStyle(document.getElementById("controls")).display === "none"
            && getComputedStyle(document.querySelector("thead")).display === "table-header-group";
        """), "print rules: no card cut, the cards after the table, no controls")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})

    hulls, _ = search_for(driver, "")
    race = driver.find_element(By.ID, "race")
    options = [option.text for option in race.find_elements(By.TAG_NAME, "option")]
    check(options[7] == "<b>Vask</b>", "a markup race name as a choice: %r" % options[7])
    race.find_element(By.CSS_SELECTOR, "option[value='2']").click()
    check(hulls_on_show(driver) == [11, 12] + list(range(14, 21)), "race 2's hulls")
    hulls, count = search_for(driver, '"HULL 1')
    check(hulls == list(range(15, 20)) and count == "5 of 105 hulls",
          "race 2 and HULL 1: %s, %s" % (hulls, count))

    # A row chosen by its link from the keyboard: its card, and the address names it.
    link = driver.find_element(By.CSS_SELECTOR, "tr[data-hull='16'] a")
    link.send_keys(Keys.ENTER)
    check(shown_cards(driver) == ["hull-16"], "hull 16's card on show")
    check(driver.execute_script("return location.hash") == "#hull-16", "the address names it")

    check(driver.execute_script("return window.ranFromNames") == [], "nothing ran from a name")
    try:
        driver.switch_to.alert
        check(False, "no alert")
    except NoAlertPresentException:
        pass
    check(driver.execute_script("return window.stopped") == [],
          "nothing the page holds is stopped by its policy: %s"
          % driver.execute_script("return window.stopped"))
    left = [url for url in requests_made(driver)
            if not url.startswith("file:") and not url.startswith("data:")]
    check(left == [], "no request left the page: %s" % left)


def read_cases(path):
    """The cases of search_cases.tsv: the text typed, the hulls kept, the line
    said of what was not understood."""
    cases = []
    with open(path, encoding="utf-8", newline="\n") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line == "" or line.startswith("#"):
                continue
            fields = line.split("\t")
            hulls = []
            if fields[1] != "none":
                for item in fields[1].split():
                    ends = item.split("-")
                    hulls += range(int(ends[0]), int(ends[-1]) + 1)
            cases.append((fields[0], hulls, fields[2] if len(fields) > 2 else ""))
    return cases


def check_search_cases(driver, page, cases_path):
    open_page(driver, page)
    field = driver.find_element(By.ID, "search")
    for text, kept, line in read_cases(cases_path):
        if all(ord(c) <= 0xFFFF for c in text):
            hulls, _ = search_for(driver, text)
        else:
            # ChromeDriver types nothing beyond the first plane: the text
            # goes in as an input method would put it.
            driver.execute_script("""
                const field = document.getElementById("search");
                field.value = arguments[0];
                field.dispatchEvent(new Event("input"));""", text)
            hulls = hulls_on_show(driver)
        said = driver.execute_script("return document.getElementById('unread').textContent")
        check(sorted(hulls) == kept, "%r keeps %s: %s" % (text, kept, hulls))
        check(said == line, "%r says %r: %r" % (text, line, said))
        check(field.get_attribute("aria-invalid") == ("true" if line else "false"),
              "%r: aria-invalid" % text)


def check_without_script(driver, page):
    open_page(driver, page)
    check(driver.execute_script("return 1") == 1, "the driver still runs its own script")
    check(not driver.find_element(By.ID, "controls").is_displayed(), "no controls without script")
    check(len(driver.find_elements(By.CSS_SELECTOR, "#hulls tbody tr")) == 105, "105 rows")
    cards = shown_cards(driver)
    check(cards == ["hull-%d" % n for n in range(1, 106)], "every card, in order")
    check(driver.find_element(By.CSS_SELECTOR, "#hulls thead th").get_attribute("aria-sort")
          == "ascending", "the order said")
    check(driver.execute_script("return window.ranFromNames") == [], "nothing ran from a name")


def check_axe(driver, page, axe_js):
    with open(axe_js, encoding="utf-8") as source:
        axe = source.read()
    for fragment in ["", "#hull-22"]:
        open_page(driver, page, fragment)
        driver.execute_script(axe)
        violations = driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: "tag", values: ["wcag2a", "wcag2aa"]}})
                .then((result) => done(result.violations.map((v) => ({
                    id: v.id, help: v.help, nodes: v.nodes.slice(0, 3).map((n) => n.html)}))))
                .catch((error) => done([{id: "axe failed", help: String(error), nodes: []}]));
        """)
        for violation in violations:
            print(json.dumps(violation)[:600])
        check(violations == [], "no WCAG 2 A or AA violation (page%s)" % fragment)


def main():
    mode, hullfinder, write_game = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as scratch:
        page = write_page(hullfinder, write_game, scratch)
        if mode == "axe":
            axe_js = sys.argv[4]
            if not os.path.exists(axe_js):
                print("SKIP: axe-core is not installed (%s); the test setup installs it "
                      "with npm" % axe_js)
                sys.exit(SKIP)
            driver = start_browser(scratch)
            try:
                check_axe(driver, page, axe_js)
            finally:
                driver.quit()
        else:
            driver = start_browser(scratch)
            try:
                check_scripted(driver, page)
                check_search_cases(driver, page, sys.argv[4])
            finally:
                driver.quit()
            driver = start_browser(scratch, script=False)
            try:
                check_without_script(driver, page)
            finally:
                driver.quit()
    if failures:
        print("%d checks failed" % len(failures))
        sys.exit(1)
    print("every check passed")


if __name__ == "__main__":
    main()
