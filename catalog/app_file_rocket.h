#pragma once
// The rocket half of AppFile (the stored rocket choice and the rocket builder) is being written;
// until then this empty base keeps AppFile compiling.

class AppFileRocket {};
