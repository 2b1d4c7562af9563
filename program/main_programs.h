// The program states that the shipped executable runs: the games and the
// page editor, installed into the shell's state machine.
#pragma once

void main_install_programs();
