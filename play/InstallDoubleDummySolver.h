#pragma once
// Gives the table supervisor its double-dummy solver (CVaskSearch). Call once at start-up,
// before any supervisor is built.

void InstallDoubleDummySolver();
