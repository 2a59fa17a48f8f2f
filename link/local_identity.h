#pragma once

#include <QString>

// The local player's identity, LocalID: fixed for the life of the settings. The presence
// poll tells its own presence file from the peer's by it, so two copies that play each other
// must never share one: two accounts on one computer, or virtual machines that share a network
// address, each draw their own.

// 12 hexadecimal digits (upper case) from the system's random source, never from the game's
// seeded one, so that two copies started with one seed still differ.
QString randomIdentity();

// LocalID from the setting "LocalID", kept as it is; when it has none, randomIdentity(),
// stored at once. A stored identity is never rebuilt.
void establishLocalID();
