#!/usr/bin/python3
"""Albums of every bundled template, looked at in headless Chromium at 390 and 1280 px.

Usage: tests/cli/album_browser_check.py [build/bin/velmor-cli] [work folder]
(the test AlbumInBrowser.BundledTemplatesPassTheBrowserChecks runs it)

Makes twelve photos (ImageMagick; three carry a caption, a date and a camera, one caption
holding HTML), then with velmor-cli a Simple and a Table Based album of each library template
(large pictures, modern picture markup, the Table Based ones with high-density copies) and a
Tag Based album of the Tag Based example. The albums are served over HTTP. Each album's first
page and its second large page are loaded at 390 x 844 (a phone, 3x density) and at
1280 x 800 with every picture held back until the page is laid out, then the pictures are let
through, the page is scrolled to the end, and it is checked for:
  - horizontal overflow (the page wider than the screen),
  - pictures without alt, width or height attributes,
  - files the page asks for that are missing (HTTP 404), pictures that did not load,
  - layout shift by the pictures: every picture's place and size, and the page's size, must be
    the same before the pictures arrive and after (a picture without its size moves what
    follows it). Held pictures make this exact whatever the machine's load; the browser's
    layout-shift score is not used, as it also counts a centred table widening when the
    browser paints it before its last cells are parsed, which no markup prevents,
and on large pages, the right arrow key leading to the next large page.
Needs the Debian packages chromium, chromium-driver, python3-selenium and imagemagick.
Prints one line per page and width; the exit status is 1 when any check failed.
"""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.keys import Keys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CLI = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/bin/velmor-cli"))
WORK = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "/tmp/velmor-browser-check")
TEMPLATES = ["Dark Gallery", "Light Album", "Minimal"]
TAG_EXAMPLE = os.path.join(ROOT, "resources/examples/tag-templates/Dark Gallery/gallery.html")
WIDTHS = [(390, 844, 3, True), (1280, 800, 1, False)]
PICTURE_HOLD_LIMIT = 30  # seconds a held picture waits at most
pictures_released = threading.Event()
missing = []  # paths the server answered 404


def make_photos(folder):
    os.makedirs(folder)
    facts = {1: ("Harbour at <dawn> & \"fog\"", "2024:05:01 06:10:00", "Kamera X100"),
             4: ("Old town", "2024:05:02 11:00:00", "Kamera X100"),
             7: ("Dunes", "2024:05:03 18:30:00", "Phone 12")}
    for i in range(1, 13):
        size = "1600x1200" if i % 3 else "1200x1600"  # a few upright ones
        path = os.path.join(folder, "photo%02d.jpg" % i)
        subprocess.run(["convert", "-seed", str(i), "-size", size, "plasma:", "-quality", "88", path], check=True)
        if i in facts:
            caption, date, model = facts[i]
            subprocess.run(["exiftool", "-q", "-overwrite_original", "-ImageDescription=" + caption,
                            "-DateTimeOriginal=" + date, "-Model=" + model, path], check=True)


def make_albums(photos):
    env = dict(os.environ, VELMOR_DATA_DIR=os.path.join(WORK, "data"))
    albums = []

    def run(name, arguments):
        dest = os.path.join(WORK, "albums", name)
        subprocess.run([CLI, "album"] + arguments + ["--folder", photos, "--dest", dest, "--yes"], env=env,
                       check=True, stdout=subprocess.DEVNULL)
        albums.append(name)

    for template in TEMPLATES:
        common = ["--library-template", template, "--title", "Spring by the sea", "--large", "--modern-markup"]
        run("simple-" + template.replace(" ", "-"), ["simple"] + common + ["--rows", "3", "--columns", "4"])
        run("table-" + template.replace(" ", "-"),
            ["table"] + common + ["--rows", "2", "--columns", "5", "--high-density", "--navigation", "text"])
    run("tag-example", ["tag", "--template", TAG_EXAMPLE, "--large", "--high-density"])
    return albums


class HeldPictures(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.lower().endswith((".jpg", ".png", ".gif", ".webp")):
            pictures_released.wait(PICTURE_HOLD_LIMIT)
        try:
            super().do_GET()
        except (BrokenPipeError, ConnectionResetError):
            pass  # the browser left the page before the picture came

    def send_error(self, code, message=None, explain=None):
        if code == 404 and self.path != "/favicon.ico":  # the browser's own question
            missing.append(self.path)
        super().send_error(code, message, explain)

    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(HeldPictures, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# Where every picture stands (page coordinates) and how large the page is, as text.
LAYOUT = """
var layout = function () {
  var root = document.documentElement;
  var places = Array.prototype.map.call(document.images, function (p) {
    var r = p.getBoundingClientRect();
    return [r.left + window.scrollX, r.top + window.scrollY, r.width, r.height].map(Math.round).join(",");
  });
  return places.join(" ") + " page " + root.scrollWidth + "x" + root.scrollHeight;
};
"""

# The layout once the style sheets and fonts are in and two frames are drawn.
LAID_OUT = LAYOUT + """
var done = arguments[arguments.length - 1];
var wait = function () {
  var sheets = document.querySelectorAll('link[rel="stylesheet"]');
  var pending = Array.prototype.some.call(sheets, function (l) { return !l.sheet; });
  // (document.fonts.ready would wait for the held pictures too)
  if (pending || document.fonts.status !== "loaded") { setTimeout(wait, 50); return; }
  requestAnimationFrame(function () { requestAnimationFrame(function () { done(layout()); }); });
};
wait();
"""

LOOK = LAYOUT + """
var done = arguments[arguments.length - 1];
var step = function () {
  window.scrollBy(0, window.innerHeight);
  if (window.scrollY + window.innerHeight < document.documentElement.scrollHeight) { setTimeout(step, 120); return; }
  setTimeout(function () {
    var pictures = Array.prototype.slice.call(document.images);
    var waits = pictures.map(function (p) { return p.decode().catch(function () {}); });
    Promise.all(waits).then(function () {
      setTimeout(function () {
        var root = document.documentElement;
        done({
          overflow: root.scrollWidth - root.clientWidth,
          pictures: pictures.length,
          lazy: pictures.filter(function (p) { return p.loading === 'lazy'; }).length,
          noAlt: pictures.filter(function (p) { return !p.hasAttribute('alt'); }).map(function (p) { return p.src; }),
          noSize: pictures.filter(function (p) {
            return !p.getAttribute('width') || !p.getAttribute('height');
          }).map(function (p) { return p.src; }),
          broken: pictures.filter(function (p) { return p.naturalWidth === 0; }).map(function (p) { return p.src; }),
          layout: layout()
        });
      }, 300);
    });
  }, 300);
};
step();
"""


def driver():
    options = webdriver.ChromeOptions()
    for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--hide-scrollbars"]:
        options.add_argument(argument)
    options.binary_location = "/usr/bin/chromium"
    options.page_load_strategy = "eager"  # the pictures are held: do not wait for them
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    browser.set_script_timeout(60)
    return browser


def pages_of(album_folder):
    names = sorted(n for n in os.listdir(album_folder) if n.endswith((".htm", ".html")))
    large = sorted(os.listdir(os.path.join(album_folder, "largepages")))
    large = [n for n in large if n.endswith((".htm", ".html"))]
    return names[0], large[1], large[2]


def check(browser, url, width, height, scale, mobile):
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                            {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    browser.execute_cdp_cmd("Network.enable", {})
    browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
    del missing[:]
    pictures_released.clear()
    browser.get(url)
    before = browser.execute_async_script(LAID_OUT)
    pictures_released.set()
    result = browser.execute_async_script(LOOK)
    result["moved"] = before != result["layout"]
    result["before"] = before
    result["missing"] = list(missing)
    return result


def main():
    for tool in ["/usr/bin/chromium", "/usr/bin/chromedriver", "convert", "exiftool"]:
        if not shutil.which(tool):
            sys.exit("needs " + tool)
    shutil.rmtree(WORK, ignore_errors=True)
    photos = os.path.join(WORK, "photos")
    make_photos(photos)
    albums = make_albums(photos)
    server = serve(os.path.join(WORK, "albums"))
    base = "http://127.0.0.1:%d/" % server.server_address[1]
    browser = driver()
    failed = 0
    try:
        for album in albums:
            first, large, following = pages_of(os.path.join(WORK, "albums", album))
            for page in [first, "largepages/" + large]:
                url = base + album + "/" + page
                for width, height, scale, mobile in WIDTHS:
                    r = check(browser, url, width, height, scale, mobile)
                    problems = []
                    if r["overflow"] > 0:
                        problems.append("%d px wider than the screen" % r["overflow"])
                    for key, text in [("noAlt", "without alt"), ("noSize", "without width/height"),
                                      ("broken", "not loaded"), ("missing", "missing")]:
                        if r[key]:
                            problems.append("%d %s: %s" % (len(r[key]), text, ", ".join(r[key][:3])))
                    if r["moved"]:
                        problems.append("the pictures moved the layout: %s became %s" % (r["before"], r["layout"]))
                    failed += 1 if problems else 0
                    print("%-5s %-22s %-32s %4d px  %2d pictures (%2d lazy)  %s" %
                          ("FAIL" if problems else "ok", album, page, width, r["pictures"], r["lazy"],
                           "; ".join(problems)))
            browser.get(base + album + "/largepages/" + large)
            if following not in browser.page_source:
                print("--    %-22s no previous/next links on the large pages (off in this album)" % album)
                continue
            browser.find_element("tag name", "body").send_keys(Keys.ARROW_RIGHT)
            time.sleep(0.5)
            arrived = browser.current_url.endswith("/" + following)
            failed += 0 if arrived else 1
            print("%-5s %-22s right arrow from %s leads to %s" %
                  ("ok" if arrived else "FAIL", album, large, browser.current_url.rsplit("/", 1)[-1]))
    finally:
        browser.quit()
        server.shutdown()
    print("%d checks failed" % failed)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
