#pragma once

#include <sys/stat.h>

// Gives the file open on `copy` what the file open on `original` has beside
// its bytes: its owner and group, its permissions, and its extended
// attributes, the access ACL among them. False when the copy cannot take
// all of it (another user's file, a group the user is not in, an attribute
// the user may not set); what the copy took by then stays on it.
// `originalStatus` is the original's status, as fstat gave it.
bool takeAttributesOf(int original, const struct stat& originalStatus, int copy);
