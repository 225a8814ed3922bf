"""End to end: the folder of remembered days synced by vdirsyncer with a
Radicale server of its own on 127.0.0.1 (a free port). Radicale 3.1.8 reads
recurrence rules with dateutil, which knows no RFC 7529 RSCALE, and refuses
every event that has one. So the server must hold every Gregorian day whole
and refuse each lunar day (and 02-29) by name, the folder must keep every day,
and a day added on the server side must be listed by varnadel-cli after the
next sync. Usage: caldav_sync_test.py VARNADEL_CLI"""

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
USER = "family"
COLLECTION = f"/{USER}/remembered/"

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
    connection.close()
    return response.status, data


def unfolded_lines(text):
    """The content lines of an iCalendar text, unfolded."""
    return text.replace("\r\n ", "").replace("\r\n\t", "").replace("\r\n", "\n").split("\n")


def event_lines(text):
    lines = unfolded_lines(text)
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


def vdirsyncer(root, *arguments, refused=()):
    """Runs vdirsyncer; only the items named in `refused` may fail, each
    refused by the server as a bad request."""
    result = subprocess.run(["vdirsyncer", "--config", str(root / "vdirsyncer.conf"), *arguments],
                            input="y\n" * 5, capture_output=True, text=True)
    output = result.stdout + result.stderr
    errors = [line for line in output.splitlines() if line.startswith("error: Unknown error")]
    named = {uid for uid in refused if any(f"/{uid}.ics" in line and "400" in line for line in errors)}
    if len(errors) != len(refused) or named != set(refused) or (result.returncode != 0) != bool(refused):
        fail("vdirsyncer " + " ".join(arguments) + ": " + output)


def cli(environment, *arguments):
    result = subprocess.run([CLI, *arguments], env=environment, capture_output=True, text=True)
    if result.returncode != 0 or result.stderr:
        fail("varnadel-cli " + " ".join(arguments) + ": " + result.stderr)
    return result.stdout


def main():
    with tempfile.TemporaryDirectory(prefix="varnadel-caldav-") as folder:
        root = pathlib.Path(folder)
        port = free_port()
        environment = dict(os.environ, XDG_DATA_HOME=str(root / "data"))
        days = root / "data" / "varnadel" / "days"
        lunar = [cli(environment, "remember", "add", *day).strip() for day in (
            ["妈妈生日", "--lunar", "8", "15", "--since", "1960"],
            ["闰月的日子", "--lunar", "4", "30", "--leap", "--since", "2020"],
            ["闰日生日", "--solar", "2", "29", "--since", "2000"],
        )]
        gregorian = [cli(environment, "remember", "add", *day).strip() for day in (
            ["结婚纪念日", "--solar", "10", "1", "--since", "1990"],
            ["教师节", "--solar", "9", "10"],
        )]
        kept = {path.name: path.read_bytes() for path in days.iterdir()}
        (root / "vdirsyncer.conf").write_text(f"""[general]
status_path = "{root / "status"}"

[pair days]
a = "local"
b = "server"
collections = null
conflict_resolution = "a wins"

[storage local]
type = "filesystem"
path = "{days}"
fileext = ".ics"

[storage server]
type = "caldav"
url = "http://127.0.0.1:{port}{COLLECTION}"
username = "{USER}"
password = "any"
""")
        server = start_server(root, port)
        try:
            status, _ = request(port, "MKCALENDAR", COLLECTION)
            if status != 201:
                fail(f"MKCALENDAR answered {status}")
            vdirsyncer(root, "discover", "days")
            vdirsyncer(root, "sync", refused=lunar)
            if {path.name: path.read_bytes() for path in days.iterdir()} != kept:
                fail("the sync changed the folder")
            for uid in lunar:
                status, _ = request(port, "GET", f"{COLLECTION}{uid}.ics")
                if status != 404:
                    fail(f"the server answered {status} for the refused {uid}.ics")
            for uid in gregorian:
                status, body = request(port, "GET", f"{COLLECTION}{uid}.ics")
                if status != 200:
                    fail(f"the server has no {uid}.ics ({status})")
                local = event_lines((days / f"{uid}.ics").read_text())
                remote = event_lines(body.decode())
                if local != remote:
                    fail(f"{uid} differs on the server: lost {sorted(local - remote)}, "
                         f"added {sorted(remote - local)}")
            status, _ = request(port, "PUT", f"{COLLECTION}added-on-the-phone.ics",
                                SERVER_SIDE_DAY.encode(), {"Content-Type": "text/calendar"})
            if status not in (201, 204):
                fail(f"PUT answered {status}")
            vdirsyncer(root, "sync", refused=lunar)
            listing = cli(environment, "remember", "list")
            expected = "added-on-the-phone\t劳动节聚会\t公历5月1日（2025年起）\t"
            if expected not in listing:
                fail("the day added on the server is not listed:\n" + listing)
            if len(listing.splitlines()) != 6:
                fail("the list does not hold the six days:\n" + listing)
        finally:
            server.terminate()
            server.wait(timeout=10)
    print("the server holds every Gregorian day whole and refuses each RSCALE rule by name; "
          "the folder keeps every day; the day added on the server is listed after the sync")


main()
