// Reads every iCalendar file of a folder with ical.js (the library of
// Thunderbird and Nextcloud's web calendar) and expands each recurring event
// with its own iterator, its overrides related as exceptions. Prints one
// line for each occurrence on FIRST..LAST (YYYY-MM-DD): UID, date, summary.
// Usage: node read_with_ical_js.mjs ICAL_JS_MODULE FOLDER FIRST LAST

import fs from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";

const [modulePath, folder, first, last] = process.argv.slice(2);
const ICAL = (await import(pathToFileURL(modulePath))).default;

function occurrencesOf(text) {
    const calendar = new ICAL.Component(ICAL.parse(text));
    const events = calendar.getAllSubcomponents("vevent");
    const master = new ICAL.Event(events.find((event) => !event.hasProperty("recurrence-id")));
    for (const event of events.filter((event) => event.hasProperty("recurrence-id")))
        master.relateException(event);
    const found = [];
    // An exception may move a day from before FIRST into the range.
    const iterator = master.iterator();
    const end = ICAL.Time.fromDateString(last);
    end.year += 1;
    for (let next = iterator.next(); next && next.compare(end) <= 0; next = iterator.next()) {
        const details = master.getOccurrenceDetails(next);
        if (details.item.component.getFirstPropertyValue("status") === "CANCELLED")
            continue;
        const day = details.startDate.toString().slice(0, 10);
        if (day >= first && day <= last)
            found.push([master.uid, day, details.item.summary].join("\t"));
    }
    return found;
}

const lines = [];
for (const name of fs.readdirSync(folder).filter((name) => name.endsWith(".ics")).sort())
    lines.push(...occurrencesOf(fs.readFileSync(path.join(folder, name), "utf8")));
console.log(lines.sort().join("\n"));
