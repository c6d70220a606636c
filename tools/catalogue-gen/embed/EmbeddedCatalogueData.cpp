// The packed demo catalogue (a Qt binary resource), placed in the read-only data of the program.
// pardex_core registers it with QResource at first use; see catalogue/EmbeddedCatalogue.cpp.

#ifndef PARDEX_CATALOGUE_RCC
#error "PARDEX_CATALOGUE_RCC must name the packed catalogue file"
#endif

__asm__(".section .rodata\n"
        ".global pardex_catalogue_rcc_begin\n"
        ".balign 16\n"
        "pardex_catalogue_rcc_begin:\n"
        ".incbin \"" PARDEX_CATALOGUE_RCC "\"\n"
        ".global pardex_catalogue_rcc_end\n"
        "pardex_catalogue_rcc_end:\n"
        ".byte 0\n"
        ".previous\n");
