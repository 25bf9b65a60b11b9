#pragma once

#include "table/commands/CommandServices.h"

class CommandTable;

// Tokens: the token window and the quick token that needs no window.
class TokenCommands
{
public:
    explicit TokenCommands(CommandServices services);
    void registerIn(CommandTable &table);

    // "快速token": a face-up defence-position "[Token 0]" in the first free monster zone.
    void quickToken();

private:
    CommandServices m_c;
};
