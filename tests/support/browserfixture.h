#pragma once

#include "support/testsupport.h"

// A program folder the main window starts on: the shipped language files with the files
// the browser tests rely on written over it.
inline void writeBrowserData(const FixtureFolder &fixture)
{
    fixture.copyShippedData("language");
    fixture.write("data\\system\\elementdata.data", ":1:1:0:14K:20K:53:53:31:120:0:n/a:n/a:\r\n"
                                                    ":26:2,8,14,2:30:1811K:3134K:140:156:125:0:8:13.8 kJ/mol:n/a:\r\n");
    fixture.write("data\\system\\ionenergies.data", ":1:1312.0::\r\n");
    fixture.write("data\\language\\glossarytext.txt",
                  "stp/Standard temperature and pressure:alloy/Alloy (mixture):atom/Atom:");
    fixture.write("data\\language\\biographytext.txt", "davy/Humphry Davy:curie/Marie Curie:");
    fixture.write("data\\idx_main_mini.htm", "<html><body><p>Welcome</p></body></html>");
    const char *const indexPages[] = {"idx_byname",   "idx_byan",         "idx_bydate",
                                      "idx_glossary", "idx_bydiscoverer", "idx_biog"};
    for (const char *page : indexPages) {
        fixture.write(QStringLiteral("data\\%1.htm").arg(QLatin1String(page)),
                      QByteArray("<html><body><p>Index ") + page + "</p></body></html>");
    }
}
