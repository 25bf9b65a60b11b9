#include "core/DataSecrets.h"

const DataSecrets &DataSecrets::defaults()
{
    static const DataSecrets secrets {
        QStringLiteral("Tessara#VK-Cipher19"),
        QStringLiteral("VkFb2.72"),
        QStringLiteral("VKA-cfg-salt:a9c3e17"),
        QStringLiteral("VKA-fbd-salt:5d02b8f"),
        QStringLiteral("VKA-cards-salt:7e41c0d"),
        QStringLiteral("Tessara-Tag.Salt:Vkn!"),
        QStringLiteral("VKQ-sav.Key"),
    };
    return secrets;
}
