"""End to end: the folder of remembered days synced by vdirsyncer with a
Radicale server of its own on 127.0.0.1 (a free port), configured as the
README says (its configuration read from the README). vdirsyncer's discover
makes the collection on the server; the server takes every form of day
(lunar, leap month, day 30, 02-29, Gregorian) whole, and `vdirsyncer sync`
exits 0 each way. A day changed on the server (renamed, its next occurrence
removed by an EXDATE) and a day added there reach varnadel-cli at the next
sync; a day added and one removed in the program reach the server.
Usage: caldav_sync_test.py VARNADEL_CLI"""

import base64
import http.client
import os
import pathlib
import socket
import subprocess
import sys
import tempfile
import time

CLI = sys.argv[1]
README = pathlib.Path(__file__).resolve().parents[2] / "README.md"
USER = "family"
COLLECTION = f"/{USER}/days/"

SERVER_SIDE_DAY = "\r\n".join([
    "BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//A phone//EN",
    "BEGIN:VEVENT", "UID:added-on-the-phone", "DTSTAMP:20240101T000000Z",
    "DTSTART;VALUE=DATE:20250501", "RRULE:FREQ=YEARLY",
    "SUMMARY:劳动节聚会", "X-PHONE-COLOUR:red", "END:VEVENT", "END:VCALENDAR", ""])


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def request(port, method, path, body=None, headers=None):
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    credentials = base64.b64encode(f"{USER}:any".encode()).decode()
    connection.request(method, path, body=body, headers={"Authorization": "Basic " + credentials, **(headers or {})})
    response = connection.getresponse()
    data = response.read()
    etag = response.getheader("ETag")
    connection.close()
    return response.status, data, etag


def unfolded_lines(text):
    """The content lines of an iCalendar text, unfolded."""
    return text.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "").split("\n")


def event_lines(text):
    """The recurring event's lines. Radicale writes the program's rule back
    as TEXT with its semicolons escaped, as RFC 5545 has a property of
    unknown type; libical reads both."""
    lines = [line.replace("\\;", ";") if line.startswith("X-VARNADEL-RRULE:") else line
             for line in unfolded_lines(text)]
    begin, end = lines.index("BEGIN:VEVENT"), lines.index("END:VEVENT")
    return set(lines[begin:end + 1])


def start_server(root, port):
    config = root / "radicale.conf"
    config.write_text(f"""[server]
hosts = 127.0.0.1:{port}
[auth]
type = none
[storage]
filesystem_folder = {root / "collections"}
[logging]
level = warning
""")
    server = subprocess.Popen(["radicale", "--config", str(config)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    for _ in range(100):
        try:
            request(port, "OPTIONS", "/")
            return server
        except OSError:
            if server.poll() is not None:
                fail("radicale ended: " + server.stderr.read().decode())
            time.sleep(0.1)
    fail("radicale did not answer")


def vdirsyncer(root, *arguments):
    """Runs vdirsyncer, answering yes to its questions (whether to make the
    collection); it must succeed without an error."""
    result = subprocess.run(["vdirsyncer", "--config", str(root / "vdirsyncer.conf"), *arguments],
                            input="y\n" * 5, capture_output=True, text=True)
    output = result.stdout + result.stderr
    if result.returncode != 0 or "error" in output.lower():
        fail(f"vdirsyncer {' '.join(arguments)} exited {result.returncode}: {output}")


def cli(environment, *arguments):
    result = subprocess.run([CLI, *arguments], env=environment, capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        fail("varnadel-cli " + " ".join(arguments) + ": " + result.stderr)
    return result.stdout


def readme_config():
    """The vdirsyncer configuration of the README, word for word."""
    lines = README.read_text().splitlines()
    begin = lines.index("    [general]")
    end = next(at for at in range(begin, len(lines)) if lines[at].startswith("    password.fetch"))
    return "\n".join(line[4:] for line in lines[begin:end + 1]) + "\n"


def write_config(root, port):
    """The README's configuration with this test's folders and server in
    place of the user's."""
    config = readme_config()
    for users, tests in (("~/.local/share/vdirsyncer/", f"{root}/vdirsyncer/"),
                         ("~/.local/share/varnadel/", f"{root}/data/varnadel/"),
                         ("~/.config/vdirsyncer/password", f"{root}/password"),
                         ('"https://dav.example.com/"', f'"http://127.0.0.1:{port}/"'),
                         ('"user"', f'"{USER}"')):
        if users not in config:
            fail(f"the README's configuration has no {users}")
        config = config.replace(users, tests)
    (root / "vdirsyncer.conf").write_text(config)
    (root / "password").write_text("any\n")


def folder_files(days):
    return {path.name: path.read_bytes() for path in days.iterdir()}


def server_has_each_day_whole(port, days):
    for path in days.iterdir():
        status, body, _ = request(port, "GET", f"{COLLECTION}{path.name}")
        if status != 200:
            fail(f"the server has no {path.name} ({status})")
        local, remote = event_lines(path.read_bytes().decode()), event_lines(body.decode())
        if local != remote:
            fail(f"{path.name} differs on the server: lost {sorted(local - remote)}, added {sorted(remote - local)}")


def change_on_the_server(port, uid, removed):
    """Renames the day and removes its occurrence on `removed` (YYYY-MM-DD),
    as a phone's calendar does."""
    status, body, etag = request(port, "GET", f"{COLLECTION}{uid}.ics")
    if status != 200:
        fail(f"GET {uid}.ics answered {status}")
    text = body.decode().replace("SUMMARY:妈妈生日", "SUMMARY:母亲生日")
    exdate = "EXDATE;VALUE=DATE:" + removed.replace("-", "")
    text = text.replace("END:VEVENT", exdate + "\r\nEND:VEVENT", 1)
    status, _, _ = request(port, "PUT", f"{COLLECTION}{uid}.ics", text.encode(),
                           {"Content-Type": "text/calendar", "If-Match": etag})
    if status not in (201, 204):
        fail(f"PUT {uid}.ics answered {status}")


def occurrences_of(environment, name):
    return [line.split("\t")[0] for line in cli(environment, "upcoming", "--days", "800").splitlines()
            if line.split("\t")[3] == name]


def main():
    with tempfile.TemporaryDirectory(prefix="varnadel-caldav-") as folder:
        root = pathlib.Path(folder)
        port = free_port()
        environment = dict(os.environ, XDG_DATA_HOME=str(root / "data"))
        days = root / "data" / "varnadel" / "days"
        uids = [cli(environment, "remember", "add", *day).strip() for day in (
            ["妈妈生日", "--lunar", "8", "15", "--since", "1960"],
            ["闰月的日子", "--lunar", "4", "30", "--leap", "--since", "2020"],
            ["除夕", "--lunar", "12", "30", "--since", "2000"],
            ["闰日生日", "--solar", "2", "29", "--since", "2000"],
            ["结婚纪念日", "--solar", "10", "1", "--since", "1990"],
        )]
        kept = folder_files(days)
        write_config(root, port)
        server = start_server(root, port)
        try:
            vdirsyncer(root, "discover", "varnadel_days")
            vdirsyncer(root, "sync")
            if folder_files(days) != kept:
                fail("the sync changed the folder")
            server_has_each_day_whole(port, days)

            mother = occurrences_of(environment, "妈妈生日")
            change_on_the_server(port, uids[0], mother[0])
            status, _, _ = request(port, "PUT", f"{COLLECTION}added-on-the-phone.ics", SERVER_SIDE_DAY.encode(),
                                   {"Content-Type": "text/calendar"})
            if status not in (201, 204):
                fail(f"PUT answered {status}")
            vdirsyncer(root, "sync")
            listing = cli(environment, "remember", "list")
            for expected in (f"{uids[0]}\t母亲生日\t农历八月十五（1960年起）\t{mother[1]}\n",
                             "added-on-the-phone\t劳动节聚会\t公历5月1日（2025年起）\t"):
                if expected not in listing:
                    fail(f"{expected!r} is not listed:\n" + listing)
            if occurrences_of(environment, "母亲生日") != mother[1:]:
                fail(f"the removed occurrence {mother[0]} is still shown")

            added = cli(environment, "remember", "add", "教师节", "--solar", "9", "10").strip()
            cli(environment, "remember", "remove", uids[2])
            vdirsyncer(root, "sync")
            if request(port, "GET", f"{COLLECTION}{added}.ics")[0] != 200:
                fail("the day added in the program is not on the server")
            if request(port, "GET", f"{COLLECTION}{uids[2]}.ics")[0] != 404:
                fail("the day removed in the program is still on the server")
            server_has_each_day_whole(port, days)
        finally:
            server.terminate()
            server.wait(timeout=10)
    print("vdirsyncer makes the collection and syncs every form of day both ways with exit 0; "
          "the server keeps each whole; its changes and additions reach varnadel-cli")


main()
