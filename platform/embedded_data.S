/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The default-data archive, linked into the program as one read-only blob (empty when the
   build reads the data from an installed folder instead). */
    .section .rodata
    .balign 16
    .global tappwerk_archive_begin
    .global tappwerk_archive_end
tappwerk_archive_begin:
#ifdef TAPPWERK_ARCHIVE_PATH
    .incbin TAPPWERK_ARCHIVE_PATH
#endif
tappwerk_archive_end:
    .byte 0
    .section .note.GNU-stack,"",@progbits
